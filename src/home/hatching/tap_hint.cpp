/*
 * Creates one tapping hand from a template at the target's position and destroys it on removal.
 */
#include "home/hatching/tap_hint.h"

#include "engine/scene/template.h"
#include "presentation/hints/hint.h"

namespace home {

using presentation::Hint;

namespace {

constexpr const char* HINT_LOCATION = "Hints/Hand";
constexpr float WAIT_BETWEEN_TAPS = 2.5f;

}  // namespace

void TapHint::Show(Object& parent, Ref<Object> target) {
  const auto hand = Template<Hint>::Find(HINT_LOCATION);
  if (m_hint || !hand) return;
  if (!target) target = parent;
  m_hint = hand.Instantiate({.parent = parent, .position = target->Position()});
  m_hint->Initialize(target);
  m_hint->Appear(presentation::HintState::TAP, WAIT_BETWEEN_TAPS, Hint::ENDLESSLY);
}

void TapHint::Remove() {
  // Emptying the member first makes a second removal do nothing and lets Show create a new hand.
  if (const Ref<Hint> hint = std::exchange(m_hint, nullptr)) hint->Destroy();
}

}  // namespace home
