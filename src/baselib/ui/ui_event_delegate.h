#pragma once

#include "baselib/common.h"

namespace baselib {

/// Turns gesture messages sent to its object into events, and keeps track of the first touch as they come. Without a
/// touch the events are still raised, and the positions stay as they were.
/// Kept as part of the game's named set, though no scene places it.
class UIEventDelegate final : public Component {
 public:
  using EventParams = Event<UIEventDelegate&>;

  static void Describe(Fields<UIEventDelegate>& fields);

  EventParams OnTouchBegin;
  EventParams OnTouchEnd;
  EventParams OnMoving;
  EventParams OnDoubleTouch;
  EventParams OnSingleClick;

  Vec2 PixelTouchBeginPos{0};
  Vec2 PixelLastTouchPos{0};
  /// The movement in the last frame, and since the press.
  Vec2 PixelOffsetPos{0};
  Vec2 PixelTotalOffsetPos{0};

  void OnPress(bool isPressed);
  void OnDrag(Vec2 delta);
  void OnClick() { OnSingleClick.Raise(*this); }
  void OnDoubleClick() { OnDoubleTouch.Raise(*this); }
  /// Empty by design: a delegate holds no focus to give up.
  void RemoveEventFocus() {}

 private:
  void FollowTouch();
};

}  // namespace baselib
