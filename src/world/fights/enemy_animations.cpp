/*
 * Plays an enemy's movements on track 0 of its skeleton. A direction becomes an angle and then a
 * FacingDirection, which picks the left, right or front animation. The time scale belongs to the
 * skeleton and outlasts an animation, so idling, walking, attacking and the rest set their own
 * rather than inherit the last one. An attack keeps its hit callback in m_onAttackMoment until the
 * skeleton's event or the animation's end takes it out through Strike(). Initialize() has to run
 * first for that event to be heard.
 */
#include "world/fights/enemy_animations.h"

#include "core/foundation/yielder.h"

namespace world {
namespace {

constexpr float FIGHT_FPS = 45;

}  // namespace

void EnemyAnimations::Describe(Fields<EnemyAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("attackLeft", &EnemyAnimations::m_attackLeft);
  fields.Optional("attackRight", &EnemyAnimations::m_attackRight);
  fields.Optional("idle", &EnemyAnimations::m_idle);
  fields.Optional("surprise", &EnemyAnimations::m_surprise);
  fields.Optional("walkFront", &EnemyAnimations::m_walkFront);
  fields.Optional("walkLeft", &EnemyAnimations::m_walkLeft);
  fields.Optional("walkRight", &EnemyAnimations::m_walkRight);
  fields.Optional("disappear", &EnemyAnimations::m_disappear);
  fields.Optional("attackMomentLabel", &EnemyAnimations::m_attackMomentLabel);
  fields.Optional("ENEMY_WALK_SPEED", &EnemyAnimations::walkSpeed);
  fields.Optional("ENEMY_RUN_SPEED", &EnemyAnimations::runSpeed);
  fields.Optional("ENEMY_MELEE_APPROACH_RANGE", &EnemyAnimations::meleeApproachRange);
  fields.Optional("ENEMY_ATTACK_ANIM_TIMESCALE", &EnemyAnimations::m_attackTimeScale);
  fields.Optional("ENEMY_WALK_ANIM_TIMESCALE", &EnemyAnimations::m_walkTimeScale);
  fields.Optional("ENEMY_RUN_ANIM_TIMESCALE", &EnemyAnimations::m_runTimeScale);
}

void EnemyAnimations::Initialize() {
  if (!SkeletonAnimation()) {
    return Log::Error("Enemy animations cannot initialize: {} has no skeleton component", Owner().name);
  }
  SetTargetFPS(FIGHT_FPS);
  Tracks().OnEvent.Add(this, &EnemyAnimations::HandleEvent);
}

void EnemyAnimations::PlayIdle(bool queued) {
  // The scale changes at once even when the idle is queued, so what is left of the current
  // animation also runs at normal speed.
  SetTimeScale(1);
  queued ? QueueAnimation(m_idle, true) : PlayAnimation(m_idle, true);
}

void EnemyAnimations::PlaySurprise(Callback callback) {
  SetTimeScale(1);
  PlayOnce(m_surprise, std::move(callback));
}

void EnemyAnimations::PlayWalk(Vec3 dir) {
  SetTimeScale(m_walkTimeScale);
  SetFacingDirection(GetTowardsAngle(dir));
  const std::string& sideways = m_facingDirection == FacingDirection::Right ? m_walkRight : m_walkLeft;
  const std::string& walk = m_facingDirection == FacingDirection::Straight ? m_walkFront : sideways;
  // Comparing names lets this be called again and again while the enemy moves: only a change of
  // direction restarts the track.
  if (SkeletonAnimation() && Tracks().CurrentName(0) != walk) PlayAnimation(walk, true);
}

void EnemyAnimations::PlayRun(Vec3 dir) {
  PlayWalk(dir);
  // Has to follow PlayWalk(), which sets the walking scale. Running shares the walk animations and
  // differs only in pace.
  SetTimeScale(m_runTimeScale);
}

void EnemyAnimations::Attack(Vec3 dir, Callback onAttackCompleted, Callback atHitMoment) {
  SetTimeScale(m_attackTimeScale);
  SetFacingDirection(GetTowardsAngle(dir));
  m_onAttackMoment = std::move(atHitMoment);
  // There is no frontal attack, so Straight uses the left one.
  const std::string& attack = m_facingDirection == FacingDirection::Right ? m_attackRight : m_attackLeft;
  PlayOnce(attack, [this, onAttackCompleted] {
    SetTimeScale(1);
    if (onAttackCompleted) onAttackCompleted();
    // Does nothing if the event has already struck, because Strike() empties the callback it runs.
    Strike();
  });
}

void EnemyAnimations::HandleEvent(const TrackEntry&, const std::string& event) {
  if (event == m_attackMomentLabel) Strike();
}

void EnemyAnimations::Strike() {
  // The callback is taken out before it runs, so it strikes once, and one stored during the call
  // is kept.
  if (const Callback strike = std::exchange(m_onAttackMoment, {})) strike();
}

float EnemyAnimations::Disappear() {
  SetTimeScale(1);
  PlayAnimation(m_disappear, false);
  return SkeletonAnimation() ? DurationOf(m_disappear) : 0;
}

void EnemyAnimations::SetTimeScale(float timeScale) {
  if (SkeletonAnimation()) SkeletonAnimation()->timeScale = timeScale;
}

void EnemyAnimations::PlayAnimation(std::string_view anim, bool loop) {
  if (SkeletonAnimation()) Tracks().Play(0, anim, loop);
}

void EnemyAnimations::QueueAnimation(std::string_view anim, bool loop) {
  if (SkeletonAnimation()) Tracks().Queue(0, anim, loop);
}

void EnemyAnimations::PlayOnce(std::string_view anim, Callback onCompleted) {
  if (SkeletonAnimation()) Tracks().Play(0, anim, false)->OnCompleted.Add(this, std::move(onCompleted));
}

Routine EnemyAnimations::PlayAnimCallback(std::string name, Callback callback) {
  PlayAnimation(name, false);
  // Waits by the clock, not for the track, so the callback comes even if another animation has
  // replaced this one.
  co_await core::Yielder::Wait(DurationOf(name));
  if (callback) callback();
}

// Takes degrees as GetTowardsAngle() gives them: the direction (1, 0, 0) is 90 and (0, 0, 1) is 0.
// An angle that is neither right nor left stays Straight.
void EnemyAnimations::SetFacingDirection(float angle) {
  m_facingDirection = FacingDirection::Straight;
  if (CharacterAnimations::IsFacingRight(angle)) m_facingDirection = FacingDirection::Right;
  if (CharacterAnimations::IsFacingLeft(angle)) m_facingDirection = FacingDirection::Left;
}

}  // namespace world
