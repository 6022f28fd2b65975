/*
 * Shows a balance as text on a bar and scales that bar in and out. Listen hands over three
 * handlers; those for a gain and a spend read the number afresh from Balance, and each of the
 * three plays an animation. Begin and FindAddButton look up the animator and the "+" button, and
 * without these the bar still shows its number and skips the rest.
 */
#include "presentation/hud/currency_bar.h"

#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/hud/currency_add_button.h"

namespace presentation {

namespace {

constexpr float SCALE_TIME = 0.25f;

}  // namespace

void CurrencyBar::Enable(bool tutorial) {
  // Returns before the button is touched, so a latched bar leaves its "+" as it was.
  if (m_isStrictlyDisabled && !tutorial) return;
  if (m_addBtn) m_addBtn->isEnabled = true;
  // A bar already in view gets its button back but no second scale-in.
  if (!m_isHidden) return;
  m_isHidden = false;
  Tween::Scale(m_bar, 1, SCALE_TIME);
}

void CurrencyBar::Disable(bool hide) {
  if (m_addBtn) m_addBtn->isEnabled = false;
  if (m_isHidden || !hide) return;
  m_isHidden = true;
  Tween::Scale(m_bar, 0, SCALE_TIME);
}

void CurrencyBar::HideImmediate() {
  m_isHidden = true;
  // A scale-in that is still running would bring it back.
  Tween::Cancel(m_bar);
  m_bar.Owner().SetLocalScale(0);
}

void CurrencyBar::HideStrictlyImmediate() {
  HideImmediate();
  m_isStrictlyDisabled = true;
}

void CurrencyBar::ShowStrictlyImmediate() {
  // The latch has to be cleared first, or Enable would return at its first check.
  m_isStrictlyDisabled = false;
  Enable();
}

void CurrencyBar::FindAddButton() { m_addBtn = m_bar.GetComponentInChildren<CurrencyAddButton>(); }

void CurrencyBar::Begin() {
  m_animator = m_bar.GetComponentInChildren<Animator>();
  if (m_animator) m_animator->keepsStateWhileDisabled = true;
  SetText(Balance());
}

void CurrencyBar::InitText() {
  // Looked up on first need, so the text can be set before Begin has run.
  if (!m_text) m_text = m_bar.GetComponentInChildren<Label>();
}

void CurrencyBar::SetText(int number) {
  InitText();
  if (m_text) m_text->text = std::to_string(number);
}

void CurrencyBar::Listen(void (*overwriteEvents)(Callback, Callback, Callback)) {
  const auto collected = [this] {
    SetText(Balance());
    PlayCollectedAnim();
  };
  const auto spent = [this] {
    SetText(Balance());
    SetTrigger("Spend");
  };
  // A refusal spends nothing, so the number is left alone.
  const auto refused = [this] { SetTrigger("NotEnough"); };
  overwriteEvents(Bind(&m_bar, collected), Bind(&m_bar, spent), Bind(&m_bar, refused));
}

void CurrencyBar::PlayCollectedAnim() {
  if (m_animator) m_animator->Play(m_collectedState);
}

void CurrencyBar::SetTrigger(const std::string& trigger) {
  if (m_animator) m_animator->SetTrigger(trigger);
}

}  // namespace presentation
