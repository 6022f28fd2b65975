/*
 * Scales a thought bubble in and out and swaps the picture on its icon. Show and Hide both cancel
 * the owner's running tweens before starting their own, so the pulse that follows the growth does
 * not work against the shrink. Update counts down to an automatic Hide, and a click raises
 * OnClicked whether or not a tap effect can be shown.
 */
#include "tutorial/tutorial_mind_bubble.h"

#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;

namespace {

constexpr float PULSE_SCALE = 1.1f;

}  // namespace

void TutorialMindBubble::Describe(Fields<TutorialMindBubble>& fields) {
  fields.Required("icon", &TutorialMindBubble::icon);
  fields.Optional("love", &TutorialMindBubble::love);
  fields.Optional("hungry", &TutorialMindBubble::hungry);
  fields.Optional("grow", &TutorialMindBubble::grow);
  fields.Optional("faceHint", &TutorialMindBubble::faceHint);
  fields.Optional("tapFX", &TutorialMindBubble::tapFX);
}

// At scale zero the bubble is unseen until Show grows it.
void TutorialMindBubble::Initialize() { Owner().SetLocalScale(0); }

void TutorialMindBubble::SetIcon(const Picture& picture) {
  if (icon) icon->picture = picture;
}

void TutorialMindBubble::SetLove() { SetIcon(love); }
void TutorialMindBubble::SetHungry() { SetIcon(hungry); }
void TutorialMindBubble::SetGrow() { SetIcon(grow); }
void TutorialMindBubble::SetFaceHint() { SetIcon(faceHint); }

Picture TutorialMindBubble::IconPicture() const { return icon ? icon->picture : Picture{}; }

// Calling this while the bubble is up replaces the timer. The countdown starts now, not after the
// growth: with hideAfter 2, the bubble is fully grown after 0.5 seconds and starts to shrink about
// 1.5 seconds later.
void TutorialMindBubble::Show(float hideAfter) {
  Tween::Cancel(Owner());
  Tween::Scale(Owner(), 1, m_showHideDuration).Then(this, &TutorialMindBubble::StartPulsating);
  m_isShowing = true;
  m_hideTimer = hideAfter;
  m_neverHide = hideAfter == NEVER;
}

void TutorialMindBubble::StartPulsating() {
  Tween::Scale(Owner(), PULSE_SCALE, m_showHideDuration).Ease(Ease::InOutSine).PingPong();
}

void TutorialMindBubble::Hide(bool destroyAfterHide) {
  Tween::Cancel(Owner());
  const Tween shrink = Tween::Scale(Owner(), 0, m_showHideDuration);
  if (destroyAfterHide) shrink.Then(this, [this] { Owner().Destroy(); });
  // Cleared as the shrink starts, not when it ends, or Update would call Hide again on each
  // following frame.
  m_isShowing = false;
}

void TutorialMindBubble::Update() {
  if (!m_isShowing || m_neverHide) return;
  m_hideTimer -= Time::Delta();
  if (m_hideTimer < 0) Hide(false);
}

void TutorialMindBubble::Clicked(const Pointer& pointer) {
  OnClicked.Raise();
  const Ref<Camera> camera = Camera::Main();
  if (!tapFX || !camera) return;
  // Putting the effect as far along the tap's ray as the bubble is from the camera makes it appear
  // at about the bubble's depth.
  const float depth = glm::distance(camera->Owner().Position(), Owner().Position());
  tapFX.Instantiate({.position = camera->ScreenToRay(pointer.position).PointAt(depth)});
  SoundInterface::PlaySoundOneShot(ActionSounds::TutorialFingerTap, Owner());
}

}  // namespace tutorial
