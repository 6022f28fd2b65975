/*
 * Moves, scales and animates a hand on a canvas, turning points of the world into canvas positions
 * through the main camera. A gesture stores its callback in m_cachedCallback: a swipe calls it
 * when the travel ends, a tap when a timed routine runs out. Initialize has to run first, because
 * the other methods use the skeleton and the canvas rectangle that it stores.
 */
#include "presentation/hints/ui_hint_finger.h"

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/ui/canvas.h"
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace presentation {

using core::Yielder;

namespace {

/// When the fingertip first comes down in the tap animation.
constexpr float FIRST_TAP_TIME = 0.4f;

}  // namespace

void UIHintFinger::Describe(Fields<UIHintFinger>& fields) {
  fields.Optional("idle", &UIHintFinger::m_idle);
  fields.Optional("tap", &UIHintFinger::m_tap);
  fields.Optional("swipe", &UIHintFinger::m_swipe);
}

void UIHintFinger::Initialize(const Canvas& canvas) {
  m_skeletonGraphic = GetComponentInChildren<SkeletonGraphicsCustom>(Search::All);
  m_canvasRect = canvas.GetRect();
  Owner().SetLocalScale(0);
  SetInactive();
}

void UIHintFinger::Appear() {
  m_skeletonGraphic->Owner().SetActive(true);
  // A shrink still running would work against the growth, and would switch the skeleton off when
  // it ended.
  m_scaling.Cancel();
  m_scaling = Tween::Scale(this, 1, SHOW_HIDE_DURATION);
}

void UIHintFinger::Disappear() {
  m_scaling.Cancel();
  // The skeleton goes inactive only once the scale has reached 0, so the hand stays visible while
  // it shrinks.
  m_scaling = Tween::Scale(this, 0, SHOW_HIDE_DURATION).Then(this, &UIHintFinger::SetInactive);
}

void UIHintFinger::SetInactive() { m_skeletonGraphic->Owner().SetActive(false); }

void UIHintFinger::SetPosition(Ref<Object> target) {
  if (target) Owner().SetLocalPosition(Vec3(WorldToRectLocal(target->Position()), 0));
}

Vec2 UIHintFinger::WorldToRectLocal(Vec3 world) const {
  const Ref<Camera> camera = Camera::Main();
  // There is none for a frame or two while a minigame opens or closes.
  if (!camera) return Vec2(Owner().LocalPosition());
  // The middle of the view is 0.5, so a point at 0.75 on a canvas 800 wide lands 200 to the right
  // of the centre.
  return (Vec2(camera->WorldToViewport(world)) - 0.5f) * m_canvasRect->Size();
}

void UIHintFinger::PrepareToSwipe() { m_trackEntry = m_skeletonGraphic->Tracks().Play(0, m_swipe, false); }

void UIHintFinger::PlaySwipe(Ref<Object> to, Callback afterAnimation) {
  m_cachedCallback = std::move(afterAnimation);
  // Plays the press anew, because an entry prepared during the wait may have completed before the
  // handler below is added.
  PrepareToSwipe();
  m_trackEntry->OnCompleted.Add(this, [this, to] {
    // If the object has gone by the time the press completes, the swipe ends on the spot, so the
    // caller still gets its callback.
    if (!to) return SwipeEnded();
    Tween::MoveAnchored(this, WorldToRectLocal(to->Position()), SWIPE_DURATION).Then(this, &UIHintFinger::SwipeEnded);
  });
}

void UIHintFinger::SwipeEnded() {
  // The press runs backwards as it fades into the next, which looks like the finger lifting.
  m_trackEntry->timeScale = -1;
  // This replaces m_trackEntry, so the reversal has to be set on the old entry first.
  PrepareToSwipe();
  // The member is emptied before the call, so the callback runs once and may itself store a new
  // one.
  if (const Callback callback = std::exchange(m_cachedCallback, {})) callback();
}

void UIHintFinger::PlayMove(Vec3 worldTo) { Tween::MoveAnchored(this, WorldToRectLocal(worldTo), SWIPE_DURATION); }

void UIHintFinger::PlayTap(int times, Callback afterAnimation, float timeScale) {
  PlayAnimation(UIHintFingerAnimations::Tap, times, std::move(afterAnimation), timeScale);
}

void UIHintFinger::PlayAnimation(UIHintFingerAnimations type, int durationMultiplier, Callback callback,
                                 float timeScale) {
  using enum UIHintFingerAnimations;
  const std::string& name = type == Tap ? m_tap : type == Swipe ? m_swipe : m_idle;
  PlayAnimation(name, false, durationMultiplier, std::move(callback), timeScale);
  if (type == Tap) StartRoutine(PlayTapSound(durationMultiplier, timeScale));
}

void UIHintFinger::PlayAnimation(const std::string& name, bool loop, int durationMultiplier, Callback callback,
                                 float timeScale) {
  m_cachedCallback = std::move(callback);
  // Both routines would read m_cachedCallback, so an old countdown left running would fire the new
  // callback too early.
  m_callbackRoutine.Stop();
  if (loop) m_skeletonGraphic->Tracks().Clear(0);
  // Looped even without `loop`, so that the animation can repeat until the countdown below ends.
  m_trackEntry = m_skeletonGraphic->Tracks().Play(0, name, true);
  m_trackEntry->timeScale = timeScale;
  if (loop) return;
  // A clip of 1 second played 3 times at a time scale of 2 takes 1 * 3 / 2 = 1.5 seconds.
  const float seconds = m_trackEntry->Duration() * static_cast<float>(durationMultiplier) / timeScale;
  m_callbackRoutine = StartRoutine(CallBackAfter(seconds));
}

Routine UIHintFinger::CallBackAfter(float seconds) {
  co_await Yielder::Wait(seconds);
  // Calls a copy, since the callback may start another gesture and so overwrite the member while
  // it runs.
  if (const Callback callback = m_cachedCallback) callback();
}

Routine UIHintFinger::PlayTapSound(int count, float timeScale) {
  // One repetition at the given speed, which spaces the sounds to match the looping animation.
  const float tapLength = m_skeletonGraphic->DurationOf(m_tap) / timeScale;
  co_await Yielder::Wait(FIRST_TAP_TIME);
  for (int tap = 0; tap < count; ++tap) {
    core::SoundInterface::PlaySoundInterrupt(core::ActionSounds::TutorialFingerTap);
    co_await Yielder::Wait(tapLength);
  }
}

void UIHintFinger::StopAnimations() {
  m_skeletonGraphic->Tracks().ClearAll();
  m_skeletonGraphic->Refresh();
}

}  // namespace presentation
