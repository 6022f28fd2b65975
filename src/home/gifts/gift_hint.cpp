/*
 * Puts one tapping hand over a gift box and takes it away again. m_hand doubles as the sign that a
 * hand is showing: Show does nothing while it is set, so Hide has to clear it before another can
 * appear.
 */
#include "home/gifts/gift_hint.h"

#include "presentation/hints/hint.h"

namespace home {

using presentation::Hint;

namespace {

constexpr std::string_view HAND_TEMPLATE = "Hints/Hand";
constexpr float TAP_INTERVAL = 2.5f;

}  // namespace

void GiftHint::Show(Object& box, Ref<Object> target) {
  const auto hand = Template<Hint>::Find(HAND_TEMPLATE);
  if (m_hand || !hand) return;
  if (!target) target = box;
  m_hand = hand.Instantiate({.parent = box, .position = target->Position()});
  m_hand->Initialize(target);
  m_hand->Appear(presentation::HintState::TAP, TAP_INTERVAL, Hint::ENDLESSLY);
}

void GiftHint::Hide() {
  if (m_hand) m_hand->Destroy();
  m_hand = nullptr;
}

}  // namespace home
