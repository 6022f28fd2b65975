/*
 * Plays the rescued creature's animations and moves it to its resting place at the end. A one-shot
 * runs as a routine that finishes with the stored callback and then the idle loop, while starting
 * a loop cuts the one-shot off. GoToDestination detaches the creature and starts both the rescue
 * animation and Travel, which ends in the happy loop and the optional animator.
 */
#include "minigames/jumper/jumper_rescue_object.h"

#include "core/sound/sound_interface.h"
#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/rig_tracks.h"
#include "engine/tween/tween.h"
#include "minigames/jumper/jumper_one_shot.h"
#include "minigames/jumper/jumper_platform_maker.h"

namespace minigames {

using core::SoundInterface;

constexpr float RIDER_AUDIBLE_DISTANCE = 150;
/// A bird climbs above its goal, the others above where they start, for this share of the journey.
constexpr float BIRD_RISE = 2.5f;
constexpr float BIRD_RISE_SHARE = 0.7f;
constexpr float HOP_RISE = 2;
constexpr float HOP_RISE_SHARE = 0.2f;

void JumperRescueObject::Describe(Fields<JumperRescueObject>& fields) {
  fields.Optional("currentAnimType", &JumperRescueObject::m_currentAnimType);
  fields.Optional("idle", &JumperRescueObject::m_idle);
  fields.Optional("jump", &JumperRescueObject::m_jump);
  fields.Optional("moveToRescuePos", &JumperRescueObject::m_moveToRescuePos);
  fields.Optional("reachRescuePos", &JumperRescueObject::m_reachRescuePos);
  fields.Optional("reachDestinationAnimator", &JumperRescueObject::m_reachDestinationAnimator);
  fields.Optional("winSound", &JumperRescueObject::m_winSound);
}

void JumperRescueObject::Created() { m_skeleton = GetComponentInChildren<RigRenderer>(); }

RigRenderer& JumperRescueObject::Skeleton() const {
  return m_skeleton ? *m_skeleton : *GetComponentInChildren<RigRenderer>();
}

void JumperRescueObject::PlayAnimationOneShot(const std::string& animName) {
  if (animName.empty()) return;
  m_oneShot.Stop();
  // What a cut-off one-shot would have done still waits; the idle loop is added to it once.
  if (!m_endsInIdle) {
    const Callback earlier = std::exchange(m_currentCachedCallback, {});
    // If a jump cuts off a rescue animation that had a callback, the callback runs when the jump
    // ends, followed by the idle loop.
    m_currentCachedCallback = [this, earlier] {
      if (earlier) earlier();
      if (!m_idle.empty()) PlayAnimationLoop(m_idle);
    };
    m_endsInIdle = true;
  }
  m_oneShot = StartRoutine(OneShot(animName));
}

// The name is taken by value because the routine outlives the call that started it.
Routine JumperRescueObject::OneShot(std::string animName) {
  m_isAnimating = true;
  co_await PlayedOnce(Skeleton(), animName, m_isAnimating);
  if (!std::exchange(m_isAnimating, false)) co_return;
  // Emptied before it is called, because the callback may start another animation, which must find
  // a clean slate.
  const Callback callback = std::exchange(m_currentCachedCallback, {});
  m_endsInIdle = false;
  if (callback) callback();
}

// An empty name still ends the running one-shot; only the new loop is skipped.
void JumperRescueObject::PlayAnimationLoop(const std::string& animName) {
  m_oneShot.Stop();
  m_isAnimating = false;
  if (!animName.empty()) Skeleton().Tracks().Play(0, animName, true);
}

// Replaces any waiting callback instead of adding to it; clearing m_endsInIdle lets the idle loop
// be attached to the new one.
void JumperRescueObject::PlayRescueAnim(Callback callback) {
  m_currentCachedCallback = std::move(callback);
  m_endsInIdle = false;
  PlayAnimationOneShot(m_moveToRescuePos);
}

void JumperRescueObject::PlayHappyAnim() {
  if (!m_reachRescuePos.empty()) PlayAnimationLoop(m_reachRescuePos);
}

void JumperRescueObject::GoToDestination(Vec3 targetPos) {
  if (const auto sound = SoundInterface::Instance())
    sound->OverrideMaxDistanceForSource(Owner(), RIDER_AUDIBLE_DISTANCE);
  SoundInterface::PlaySoundSafe(m_winSound, Owner());
  if (m_currentAnimType != RescueAnimType::Bird && m_currentAnimType != RescueAnimType::Fish &&
      m_currentAnimType != RescueAnimType::Other) {
    return;
  }
  // Detached first, so that the creature left behind no longer carries it along during the
  // journey.
  Owner().SetParent(nullptr);
  PlayRescueAnim({});
  const auto maker = JumperPlatformMaker::Instance();
  const Vec3 place = maker ? maker->RescueObjectPlacePosition() : JumperData::settings.rescueObjectPlaceOffset;
  StartRoutine(Travel(targetPos + place, JumperData::settings.endingAnimDuration));
}

Routine JumperRescueObject::Travel(Vec3 end, float duration) {
  const bool isBird = m_currentAnimType == RescueAnimType::Bird;
  const float riseTime = duration * (isBird ? BIRD_RISE_SHARE : HOP_RISE_SHARE);
  Tween::MoveX(this, end.x, duration).Ease(Ease::OutQuad);
  Tween::MoveY(this, isBird ? end.y + BIRD_RISE : Owner().Position().y + HOP_RISE, riseTime).Ease(Ease::OutCubic);
  co_await Seconds(riseTime);
  if (isBird) Skeleton().sortingOrder = 0;
  // Started only when the rise is over, since both tweens drive the height; the remainder keeps
  // the total equal to duration.
  Tween::MoveY(this, end.y, duration - riseTime).Ease(Ease::InQuad);
  co_await Seconds(duration - riseTime);
  ReachedDestinationActions();
}

void JumperRescueObject::ReachedDestinationActions() {
  PlayHappyAnim();
  if (m_reachDestinationAnimator) m_reachDestinationAnimator->PerformTween(0);
}

}  // namespace minigames
