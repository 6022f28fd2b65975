/*
 * Plays the body on one track and a looping mood on another. A one-shot is timed by a routine that
 * raises m_cachedCallback at its end, which both informs the caller and stops a mood added
 * meanwhile. Every PlayAnimation clears that event first, so moods and follow-ups must be added
 * after it.
 */
#include "home/babies/baby_wuffet_animations.h"

#include "core/foundation/yielder.h"
#include "engine/assets/enum_names.h"

namespace home {
namespace {

constexpr int BODY_TRACK = 0;
constexpr int MOOD_TRACK = 1;
/// A one-shot that lasts longer than this many lengths repeats.
constexpr float SINGLE_PASS = 1.01f;

}  // namespace

void BabyWuffetAnimations::Describe(Fields<BabyWuffetAnimations>& fields) { fields.Base<RigAnimationBase>(); }

void BabyWuffetAnimations::PlayAnimation(std::string_view name, bool loop, float durationMultiplier,
                                         Callback callback) {
  m_cachedCallback.Clear();
  m_cachedCallback.Add(std::move(callback));
  // The track loops for a one-shot of several lengths too; the timer decides when it is over.
  Tracks().Play(BODY_TRACK, name, loop || durationMultiplier > SINGLE_PASS);
  if (loop) return;
  m_oneShot.Stop();
  // Three lengths of a 1.5 second animation at time scale 2 take 3 * 1.5 / 2 = 2.25 seconds. The
  // scale is read once, so set it before playing.
  m_oneShot = StartRoutine(CallBackAfter(durationMultiplier * DurationOf(name) / SkeletonAnimation()->timeScale));
}

Routine BabyWuffetAnimations::CallBackAfter(float seconds) {
  co_await core::Yielder::Wait(seconds);
  // A callback may call PlayAnimation, as a baby's meal does, so the event is cleared and
  // m_oneShot stopped while this call is still running.
  m_cachedCallback.Raise();
}

void BabyWuffetAnimations::PlayAnimation(BabyAnimations anim, float durationMultiplier, Callback callback) {
  PlayAnimation(GetAnimationName(anim), false, durationMultiplier, std::move(callback));
}

void BabyWuffetAnimations::PlayAnimationLoop(BabyAnimations anim) {
  PlayAnimation(GetAnimationName(anim), true, 1, {});
}

void BabyWuffetAnimations::PlayAnimationOneShot(BabyAnimations anim, BabyAnimations afterAnimation,
                                                int durationMultiplier, Callback callback) {
  PlayAnimation(anim, static_cast<float>(durationMultiplier), std::move(callback));
  // Added afterwards, because PlayAnimation would have cleared it.
  m_cachedCallback.Add(this, [this, afterAnimation] { PlayAnimationLoop(afterAnimation); });
}

void BabyWuffetAnimations::PlayRandomOneShot(int durationMultiplier, Callback callback) {
  PlayAnimation(BabyAnimations::Idle, static_cast<float>(durationMultiplier), std::move(callback));
  PlayAdditionalAnimation(BabyAnimations::Love);
}

void BabyWuffetAnimations::PlayAdditionalAnimation(BabyAnimations anim) {
  m_cachedCallback.Add(this, &BabyWuffetAnimations::StopAdditionalAnimation);
  Tracks().Play(MOOD_TRACK, GetAnimationName(anim), true);
}

void BabyWuffetAnimations::StopAdditionalAnimation() { Tracks().PlayEmpty(MOOD_TRACK); }

std::string BabyWuffetAnimations::GetAnimationName(BabyAnimations anim) const { return std::string(EnumName(anim)); }

void BabyWuffetAnimations::SetSkin(std::string_view skinName) {
  if (!RigData().FindSkin(skinName)) {
    Log::Info("Tried to set non-existing skin \"{}\" for Baby Wuffet", skinName);
    return;
  }
  RigRenderer& figure = *SkeletonAnimation();
  figure.GetSkeleton().SetSkin(skinName);
  figure.GetSkeleton().ResetSlots();
  figure.Refresh();
}

std::string BabyWuffetAnimations::Skin() { return SkeletonAnimation()->GetSkeleton().CurrentSkin()->Name(); }

}  // namespace home
