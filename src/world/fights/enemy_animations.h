#pragma once

#include <string>
#include <string_view>

#include "presentation/rigs/rig_animation_base.h"
#include "world/character/character_animations.h"

namespace world {

/// Plays an enemy's animations, and holds the pace that goes with them. An animation that another replaces never calls
/// back, and without a rig nothing plays.
class EnemyAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<EnemyAnimations>& fields);

  float walkSpeed = 5;
  float runSpeed = 12;
  /// It attacks a creature nearer than this.
  float meleeApproachRange = 3;

  void Initialize();
  void PlayIdle(bool queued = false);
  void PlaySurprise(Callback callback);
  /// A walk that is playing already goes on.
  void PlayWalk(Vec3 dir);
  void PlayRun(Vec3 dir);
  /// atHitMoment runs at the animation's event, or after onAttackCompleted if it has none.
  void Attack(Vec3 dir, Callback onAttackCompleted, Callback atHitMoment);
  /// Returns how long that takes.
  float Disappear();

  void PlayAnimation(std::string_view anim, bool loop);
  void QueueAnimation(std::string_view anim, bool loop);
  Routine PlayAnimCallback(std::string name, Callback callback);

  /// In degrees from +z, positive to the right.
  static float GetTowardsAngle(Vec3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }
  void SetFacingDirection(float angle);

 private:
  void SetTimeScale(float timeScale);
  void PlayOnce(std::string_view anim, Callback onCompleted);
  void HandleEvent(const TrackEntry& entry, const std::string& event);
  void Strike();

  std::string m_attackLeft = "AttackLeft";
  std::string m_attackRight = "AttackRight";
  std::string m_idle = "Idle";
  std::string m_surprise = "Surprise";
  std::string m_walkFront = "WalkFront";
  std::string m_walkLeft = "WalkLeft";
  std::string m_walkRight = "WalkRight";
  std::string m_disappear = "Disappear";
  std::string m_attackMomentLabel = "Attack";
  float m_attackTimeScale = 1;
  float m_walkTimeScale = 1.5f;
  float m_runTimeScale = 3.6f;

  FacingDirection m_facingDirection = FacingDirection::Straight;
  Callback m_onAttackMoment;
};

}  // namespace world
