/*
 * Turns health reports into a row of hearts, which grows when a report exceeds it and otherwise
 * plays each heart's tween in or out.
 */
#include "minigames/frame/minigame_player_ui.h"

#include "minigames/frame/minigame_base.h"

namespace minigames {

void MinigamePlayerUI::Describe(Fields<MinigamePlayerUI>& fields) {
  fields.Required("panelGO", &MinigamePlayerUI::m_panelGO);
  fields.Required("heartPrefab", &MinigamePlayerUI::m_heartPrefab);
}

// The event is static and outlives this component, so Disabled must take the listener off again.
void MinigamePlayerUI::Enabled() { MinigameBase::OnHealthChanged.Add(this, &MinigamePlayerUI::UpdateHealthValues); }

void MinigamePlayerUI::Disabled() { MinigameBase::OnHealthChanged.Remove(this, &MinigamePlayerUI::UpdateHealthValues); }

void MinigamePlayerUI::UpdateHealthValues(int targetHealth) {
  const int hearts = static_cast<int>(m_heartAnimators.size());
  // With 3 hearts, a report of 5 adds 2 and makes 5 the full row; no tween is played for that
  // report.
  if (hearts < targetHealth) return CreateHearts(targetHealth - hearts);
  // The last hearts go, as many as are missing from the full row.
  int missing = std::abs(targetHealth - m_defaultHealth);
  // Runs from the last heart to the first: with a row of 3 and a health of 1, hearts 2 and 1
  // disappear and heart 0 appears.
  for (int i = m_defaultHealth - 1; i >= 0; --i) {
    const bool goes = missing > 0;
    if (goes) --missing;
    if (const auto& heart = m_heartAnimators.at(i)) heart->PerformTween(goes ? DISAPPEAR : APPEAR);
  }
}

void MinigamePlayerUI::CreateHearts(int count) {
  for (int i = 0; i < count; ++i) {
    m_heartAnimators.push_back(
        m_heartPrefab.Instantiate(*m_panelGO)->Child(1).GetComponent<presentation::TweenAnimator>());
  }
  // The full row is the number of hearts built, which keeps the index in UpdateHealthValues within
  // the list.
  m_currentHealth = m_defaultHealth = static_cast<int>(m_heartAnimators.size());
}

}  // namespace minigames
