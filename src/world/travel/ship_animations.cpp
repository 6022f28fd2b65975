/*
 * Loops the ship's animations on two tracks and times when they end. PlayAnimation starts a loop
 * and a timer, whose end raises m_cachedCallback. PlayAdditionalAnimation hangs the stopping of
 * its own track on that same event, so it has to be called after PlayAnimation, which empties the
 * event first.
 */
#include "world/travel/ship_animations.h"

#include "core/foundation/yielder.h"

namespace world {
namespace {

constexpr int MAIN_TRACK = 0;
constexpr int ADDITIONAL_TRACK = 1;

}  // namespace

void ShipAnimations::Describe(Fields<ShipAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Required("travellersHandle", &ShipAnimations::travellersHandle);
  fields.Optional("idle", &ShipAnimations::m_idle);
  fields.Optional("swim", &ShipAnimations::m_swim);
}

void ShipAnimations::PlayAnimationLoop(ShipAnimation animation) {
  Tracks().Play(MAIN_TRACK, GetAnimationString(animation), true);
  m_cachedCallback.Clear();
}

void ShipAnimations::PlayAnimation(ShipAnimation animation, int durationMultiplier, Callback onFinishCallback) {
  PlayAnimationLoop(animation);
  // Added only after PlayAnimationLoop, which would have cleared it.
  m_cachedCallback.Add(std::move(onFinishCallback));
  // An earlier timer left running would raise the new callback too soon.
  m_timedAnimation.Stop();
  // A clip of 1.5 seconds with a multiplier of 3 calls back after 4.5 seconds.
  const float seconds = DurationOf(GetAnimationString(animation)) * static_cast<float>(durationMultiplier);
  m_timedAnimation = StartRoutine(FinishAfter(seconds));
}

Routine ShipAnimations::FinishAfter(float seconds) {
  co_await core::Yielder::Wait(seconds);
  m_cachedCallback.Raise();
}

void ShipAnimations::PlayAdditionalAnimation(ShipAnimation animation, bool /*stopWithFirstAnimation*/) {
  m_cachedCallback.Add(this, &ShipAnimations::StopAdditionalAnimation);
  Tracks().Play(ADDITIONAL_TRACK, GetAnimationString(animation), true);
}

void ShipAnimations::StopAdditionalAnimation() { Tracks().PlayEmpty(ADDITIONAL_TRACK); }

std::string ShipAnimations::GetAnimationString(ShipAnimation animation) const {
  if (animation == ShipAnimation::Idle) return m_idle;
  return animation == ShipAnimation::Swim ? m_swim : "";
}

}  // namespace world
