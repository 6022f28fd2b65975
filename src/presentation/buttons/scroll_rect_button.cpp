/*
 * Drives a list's normalized position from a speed in items. Pressed and Released set a flag and
 * scale the button; Update moves the speed towards its maximum or zero by that flag and applies it
 * along one axis.
 */
#include "presentation/buttons/scroll_rect_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace presentation {

namespace {

constexpr float PRESSED_SCALE = 0.85f;
constexpr float PRESS_TIME = 0.25f;
constexpr float RELEASE_TIME = 0.3f;
constexpr float MAX_SPEED = 12;
constexpr float ACCELERATION = 40;
constexpr float DECELERATION = 20;

}  // namespace

void ScrollRectButton::Describe(Fields<ScrollRectButton>& fields) {
  fields.Required("scrollRect", &ScrollRectButton::m_scrollRect);
  fields.Optional("moveDir", &ScrollRectButton::m_moveDir);
}

void ScrollRectButton::Pressed(const Pointer&) {
  m_isScrolling = true;
  Tween::Cancel(this);
  // Scales from the size saved at creation, so quick repeated presses do not shrink it further
  // each time.
  Tween::Scale(this, m_initScale * PRESSED_SCALE, PRESS_TIME).Ease(Ease::OutSine);
}

void ScrollRectButton::Released(const Pointer&) {
  m_isScrolling = false;
  Tween::Cancel(this);
  Tween::Scale(this, m_initScale, RELEASE_TIME).Ease(Ease::OutBack);
}

void ScrollRectButton::Update() {
  // Full speed takes 12 / 40 = 0.3 seconds to reach and 12 / 20 = 0.6 seconds to lose.
  m_currentVel = m_isScrolling ? MoveTowards(m_currentVel, MAX_SPEED, ACCELERATION * Time::Delta())
                               : MoveTowards(m_currentVel, 0.0f, DECELERATION * Time::Delta());
  if (m_currentVel == 0) return;
  const int itemCount = m_scrollRect->content->Owner().ChildCount();
  if (itemCount == 0) return;

  using enum MoveDirection;
  const float sign = m_moveDir == Right || m_moveDir == Up ? 1 : -1;
  // Dividing by the item count keeps the pace in items: with 24 items, full speed covers 12 / 24 =
  // 0.5 of the range a second.
  const Vec2 next =
      m_scrollRect->NormalizedPosition() + sign * m_currentVel * Time::Delta() / static_cast<float>(itemCount);
  if (m_moveDir == Left || m_moveDir == Right) {
    m_scrollRect->SetHorizontalPosition(next.x);
  } else {
    m_scrollRect->SetVerticalPosition(next.y);
  }
}

}  // namespace presentation
