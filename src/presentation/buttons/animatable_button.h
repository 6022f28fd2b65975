#pragma once

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace presentation {

class TweenAnimator;

/// The game's standard button. Its look is four tween presets: 0 appear, 1 press, 2 release and 3 hide.
class AnimatableButton : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<AnimatableButton>& fields);

  /// On an accepted click. Scenes bind it as `onTrigger`.
  Event<> TriggerEvent;

  /// It can be clicked at once.
  virtual void Appear();
  virtual void Hide();
  virtual void HideImmediately();
  /// A disabled button still shows a press, but ignores the click.
  void Enable() { m_isDisabled = false; }
  void Disable() { m_isDisabled = true; }
  /// Clicks it, unless the last click's delay is still running.
  void Trigger();

  /// Handlers are given as to Event::Add and Event::Remove.
  template <class... Handler>
  Subscription AddTriggerAction(Handler... handler) {
    return TriggerEvent.Add(handler...);
  }
  template <class... Handler>
  void RemoveTriggerAction(Handler... handler) {
    TriggerEvent.Remove(handler...);
  }
  /// Replaces every handler.
  template <class... Handler>
  void SetTriggerAction(Handler... handler) {
    TriggerEvent.Clear();
    TriggerEvent.Add(handler...);
  }
  /// Drops every handler but the one that `hideOnClick` asks for.
  void ResetTriggerActions(bool hide);
  void SetDefaultTriggers();
  /// Makes each click play the hide preset.
  void SetDisappearAnim();

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Clicked(const Pointer& pointer) override;

  /// An override calls these first.
  void Created() override;
  void Update() override;

  /// While a finger is on it, and after, when it does not let go on the finger's lifting, until its own user does.
  core::MovementHold m_hold;

 private:
  enum Preset { APPEAR, PRESS, RELEASE, HIDE };

  void Play(Preset preset);

  Ref<TweenAnimator> m_buttonTween;
  bool m_lockMovementOnMouseDown = false;
  bool m_unlockMovementOnMouseUp = false;
  bool m_hideOnAwake = false;
  bool m_hideOnClick = false;
  float m_clickDelay = 0;

  float m_currentTime = 0;
  bool m_isClicked = false;
  bool m_isDisabled = false;
};

}  // namespace presentation
