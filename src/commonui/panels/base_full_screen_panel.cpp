/*
 * Drives a full-screen panel through its life: hidden and untouchable when made, shown by Open,
 * and destroyed by Close. Opening and closing raise a begin event, change the container group's
 * alpha at once or by a fade, and then raise an end event. Touches are switched on the same group,
 * by the open and close steps as well as by the counted locks. The aspect ratios worked out at
 * creation scale the content or the background, and later the effects.
 */
#include "commonui/panels/base_full_screen_panel.h"

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaling.h"

namespace commonui {
namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void BaseFullScreenPanel::Describe(Fields<BaseFullScreenPanel>& fields) {
  fields.Optional("RootCanvas", &BaseFullScreenPanel::RootCanvas);
  fields.Required("RootCanvasScaler", &BaseFullScreenPanel::RootCanvasScaler);
  fields.Required("ContainerCanvasGroup", &BaseFullScreenPanel::ContainerCanvasGroup);
  fields.Required("BgImgNode", &BaseFullScreenPanel::BgImgNode);
  fields.Required("EntityNode", &BaseFullScreenPanel::EntityNode);
}

void BaseFullScreenPanel::Created() {
  FitToScreen();
  ContainerCanvasGroup->alpha = 0;
  SetTouchable(false);
  _mAudioSource = GetComponent<SoundSource>();
}

void BaseFullScreenPanel::Destroyed() {
  // The end handlers of the fades hold a bare pointer to this panel, so a fade must not finish
  // after the panel has gone.
  Tween::Cancel(ContainerCanvasGroup);
  Tween::Cancel(Owner());
}

void BaseFullScreenPanel::FitToScreen() const {
  const Vec2 design = RootCanvasScaler->referenceSize;
  _mCurResolutionRatio = Screen::Aspect();
  _mReferenceResolutionRatio = design.x / design.y;
  // With a design of 1920 x 1080 (1.78), a screen of 2:1 gives 1.78 / 2 = 0.89 and a screen of 4:3
  // gives 1.78 / 1.33 = 1.33. The wider screen thus shrinks the content, and the narrower one
  // enlarges the background. On an equal aspect neither is touched.
  _mFitRatio = _mReferenceResolutionRatio / _mCurResolutionRatio;
  if (_mCurResolutionRatio > _mReferenceResolutionRatio) {
    EntityNode->SetLocalScale(EntityNode->LocalScale() * _mFitRatio);
  } else if (_mCurResolutionRatio < _mReferenceResolutionRatio) {
    BgImgNode->SetLocalScale(BgImgNode->LocalScale() * _mFitRatio);
  }
}

void BaseFullScreenPanel::Open(bool withAnime) {
  // Raised before anything changes, so these callbacks still find the panel as it was.
  OnBeginOpen.Raise();
  if (!withAnime) {
    ContainerCanvasGroup->alpha = 1;
    SetTouchable(true);
    OnEndOpen.Raise();
    return;
  }
  PlaySound("popup");
  ContainerCanvasGroup->alpha = 0;
  // Touches stay off until the fade ends, so a half-visible panel cannot be pressed.
  SetTouchable(false);
  Tween::Fade(ContainerCanvasGroup, 1, FADE_SECONDS).Then([this] {
    SetTouchable(true);
    OnEndOpen.Raise();
  });
}

void BaseFullScreenPanel::Close(bool withAnime) {
  OnBeginClose.Raise();
  // Turned off before the fade, so that a second tap cannot reach the panel's controls while it is
  // disappearing.
  SetTouchable(false);
  if (!withAnime) {
    ContainerCanvasGroup->alpha = 0;
    // The end event comes before the destruction, so its callbacks still run with a living panel.
    OnEndClose.Raise();
    Owner().Destroy();
    return;
  }
  PlaySound("close");
  Tween::Fade(ContainerCanvasGroup, 0, FADE_SECONDS).Then([this] {
    OnEndClose.Raise();
    Owner().Destroy();
  });
}

void BaseFullScreenPanel::LockTouch() {
  ++_mLockCount;
  SetTouchable(false);
}

void BaseFullScreenPanel::UnlockTouch() {
  // Kept from going below 0: at -1, the next lock would give 0 and its unlock -1 again, and
  // touches would never come back. After two locks, one unlock leaves 1 and the panel stays
  // locked.
  _mLockCount = std::max(_mLockCount - 1, 0);
  if (_mLockCount == 0) SetTouchable(true);
}

void BaseFullScreenPanel::SetTouchable(bool isTouchable) const {
  ContainerCanvasGroup->interactable = isTouchable;
  ContainerCanvasGroup->catchesPointer = isTouchable;
}

void BaseFullScreenPanel::RegisterOnBeginOpen(Callback callback) { RegisterOnce(OnBeginOpen, std::move(callback)); }
void BaseFullScreenPanel::RegisterOnEndOpen(Callback callback) { RegisterOnce(OnEndOpen, std::move(callback)); }
void BaseFullScreenPanel::RegisterOnBeginClose(Callback callback) { RegisterOnce(OnBeginClose, std::move(callback)); }
void BaseFullScreenPanel::RegisterOnEndClose(Callback callback) { RegisterOnce(OnEndClose, std::move(callback)); }

void BaseFullScreenPanel::RegisterOnce(Event<>& event, Callback callback) {
  // The wrapper learns its own subscription once it has been added. It leaves before calling, so that a callback that
  // raises the same event again (by opening at once, say) is not run a second time within itself.
  auto subscription = std::make_shared<Subscription>();
  *subscription = event.Add(this, [&event, subscription, callback = std::move(callback)] {
    event.Remove(*subscription);
    if (callback) callback();
  });
}

void BaseFullScreenPanel::PlaySound(std::string_view clipPath) {
  if (!_mAudioSource) return;
  if (const SoundClip old = _mAudioSource->Clip()) old.Unload();
  _mAudioSource->PlayOver(SoundClip::Find(clipPath));
}

Ref<ParticleEmitter> BaseFullScreenPanel::LoadParticle(std::string_view particlePath, Object& parent) {
  const Template<ParticleEmitter> effect = Template<ParticleEmitter>::Find(particlePath);
  // A template that is not found gives null, so the caller has to test the result.
  if (!effect) return nullptr;
  const Ref<ParticleEmitter> particles = effect.Instantiate(parent);
  if (particles && _mCurResolutionRatio < _mReferenceResolutionRatio) {
    // The ratio is above 1 in this branch, so dividing shrinks: at 1.33 an effect is drawn at 0.75
    // of its own scale.
    particles->Owner().SetLocalScale(particles->Owner().LocalScale() / _mFitRatio);
  }
  return particles;
}

}  // namespace commonui
