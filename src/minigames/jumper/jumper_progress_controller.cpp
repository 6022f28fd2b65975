/*
 * Moves the shown progress towards its target at a steady rate on each update and passes the value
 * to the bar and its icon, so a jump from 0 to 1 takes two seconds.
 */
#include "minigames/jumper/jumper_progress_controller.h"

#include "engine/tween/tween.h"

namespace minigames {

constexpr float PROGRESS_PER_SECOND = 0.5f;

void JumperProgressController::Started() {
  m_rect = GetComponent<UiRect>();
  m_container = GetComponentInChildren<JumperProgressContainer>();
  m_fill = GetComponentInChildren<JumperProgressFill>();
  m_icon = GetComponentInChildren<JumperProgressIcon>();
  m_fill->Prepare(RANGE_MAX);
  m_icon->Prepare(RANGE_MAX);
  m_current = m_target = 0;
  Hide(true);
}

void JumperProgressController::Update() {
  m_current = MoveTowards(m_current, m_target, PROGRESS_PER_SECOND * Time::Delta());
  m_fill->SetValue(m_current);
  m_icon->SetValue(m_current);
}

void JumperProgressController::SetVisible(bool isVisible, bool immediate) {
  // Asking for the current state does nothing. m_isVisible starts out true, which is why the Hide
  // in Started takes effect.
  if (std::exchange(m_isVisible, isVisible) == isVisible) return;
  const float scale = isVisible ? 1 : 0;
  if (immediate) return m_container->Owner().SetLocalScale(scale);
  Tween::Scale(m_container, scale, SHOW_HIDE_DURATION);
}

}  // namespace minigames
