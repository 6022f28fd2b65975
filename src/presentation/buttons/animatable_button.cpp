/*
 * Turns pointer events into tween presets and a guarded click. Clicked passes to Trigger, which
 * sets m_isClicked, and Update clears that flag after m_clickDelay; while it is set, clicks are
 * dropped and the press and release presets do not play. Appear clears the flag as well, and Hide
 * sets it.
 */
#include "presentation/buttons/animatable_button.h"

#include "core/sound/sound_interface.h"
#include "presentation/tweens/tween_animator.h"

namespace presentation {

void AnimatableButton::Describe(Fields<AnimatableButton>& fields) {
  fields.Optional("buttonTween", &AnimatableButton::m_buttonTween);
  fields.Optional("lockMovementOnMouseDown", &AnimatableButton::m_lockMovementOnMouseDown);
  fields.Optional("unlockMovementOnMouseUp", &AnimatableButton::m_unlockMovementOnMouseUp);
  fields.Optional("hideOnAwake", &AnimatableButton::m_hideOnAwake);
  fields.Optional("hideOnClick", &AnimatableButton::m_hideOnClick);
  fields.Optional("clickDelay", &AnimatableButton::m_clickDelay);
  fields.Optional("onTrigger", &AnimatableButton::TriggerEvent);
  fields.Action("Appear", &AnimatableButton::Appear);
  fields.Action("Hide", &AnimatableButton::Hide);
}

void AnimatableButton::Created() {
  if (!m_buttonTween) m_buttonTween = GetComponent<TweenAnimator>();
  if (m_hideOnAwake) Owner().SetLocalScale(0);
  SetDefaultTriggers();
}

void AnimatableButton::Update() {
  if (!m_isClicked) return;
  m_currentTime += Time::Delta();
  // With the default delay of 0 the next Update already accepts clicks again.
  if (m_currentTime >= m_clickDelay) m_isClicked = false;
}

void AnimatableButton::Appear() {
  m_isClicked = false;
  Play(APPEAR);
}

void AnimatableButton::Hide() {
  m_isClicked = true;
  Play(HIDE);
}

void AnimatableButton::HideImmediately() {
  // A preset that is still playing would bring it back.
  if (m_buttonTween) m_buttonTween->CancelTween();
  Owner().SetLocalScale(0);
}

// Works on a disabled button too, for only Clicked looks at m_isDisabled. The flag and timer are
// set before the event, so a handler may call Appear to accept clicks at once, and a nested
// Trigger does nothing.
void AnimatableButton::Trigger() {
  if (m_isClicked) return;
  core::SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
  m_isClicked = true;
  m_currentTime = 0;
  TriggerEvent.Raise();
}

void AnimatableButton::ResetTriggerActions(bool hide) {
  TriggerEvent.Clear();
  SetDefaultTriggers();
  if (hide) Hide();
}

void AnimatableButton::SetDefaultTriggers() {
  // Hide is virtual, so a derived class's version runs.
  if (m_hideOnClick) TriggerEvent.Add(this, &AnimatableButton::Hide);
}

void AnimatableButton::SetDisappearAnim() {
  // Plays the preset without calling Hide, so an override of Hide is not involved.
  TriggerEvent.Add(this, [this] { Play(HIDE); });
}

void AnimatableButton::Pressed(const Pointer&) {
  if (m_lockMovementOnMouseDown) m_hold.Take();
  if (!m_isClicked) Play(PRESS);
}

void AnimatableButton::Released(const Pointer&) {
  if (m_unlockMovementOnMouseUp) m_hold.Release();
  if (!m_isClicked) Play(RELEASE);
}

void AnimatableButton::Clicked(const Pointer&) {
  if (!m_isDisabled) Trigger();
}

void AnimatableButton::Play(Preset preset) {
  // None yet on a button that has never been active.
  if (m_buttonTween) m_buttonTween->PerformTween(preset);
}

}  // namespace presentation
