/*
 * Turns press, drag and release messages into events, first bringing the stored pixel positions up
 * to date from the first touch, so that a handler reads current values from the delegate it is
 * given. A press with a touch sets the point that later totals are measured from.
 */
#include "baselib/ui/ui_event_delegate.h"

#include "engine/input/input.h"

namespace baselib {

void UIEventDelegate::Describe(Fields<UIEventDelegate>& fields) {
  fields.Action("OnPress", &UIEventDelegate::OnPress);
  fields.Action("OnDrag", &UIEventDelegate::OnDrag);
  fields.Action("OnClick", &UIEventDelegate::OnClick);
  fields.Action("OnDoubleClick", &UIEventDelegate::OnDoubleClick);
  fields.Action("RemoveEventFocus", &UIEventDelegate::RemoveEventFocus);
}

void UIEventDelegate::OnPress(bool isPressed) {
  if (isPressed) {
    if (Input::TouchCount() > 0) PixelTouchBeginPos = PixelLastTouchPos = Input::Touches().front().position;
    OnTouchBegin.Raise(*this);
  } else {
    FollowTouch();
    OnTouchEnd.Raise(*this);
  }
}

void UIEventDelegate::OnDrag(Vec2) {
  FollowTouch();
  OnMoving.Raise(*this);
}

void UIEventDelegate::FollowTouch() {
  if (Input::TouchCount() == 0) return;
  const Touch& touch = Input::Touches().front();
  PixelOffsetPos = touch.delta;
  PixelLastTouchPos = touch.position;
  // A press at (100, 50) with the finger now at (130, 90) gives (30, 40).
  PixelTotalOffsetPos = PixelLastTouchPos - PixelTouchBeginPos;
}

}  // namespace baselib
