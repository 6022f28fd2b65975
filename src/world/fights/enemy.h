#pragma once

#include "core/sound/sounds.h"
#include "engine/physics/contact_handlers.h"
#include "world/character/obstacle_slider.h"
#include "world/common.h"

namespace world {

class Character;
class Defendable;
class EnemyAnimations;

enum class EnemyState {
  DISABLED,
  IDLE,
  PATROLLING,
  SPOTTED_CHAR,
  SEEKING_CHAR,
  ATTACKING,
  TAKE_DAMAGE,
  DIZZY,
  DEFEATED,
  DISAPPEARING,
};

/// A cheeky animal that strolls round the sphere it guards, shoves the creature out of it, and vanishes when a ball
/// hits it. It is a direct child of its fight.
class Enemy final : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<Enemy>& fields);

  Event<Enemy&> OnDefeated;
  Event<Enemy&> OnHitByProjectile;
  Event<> OnDisappear;

  /// Leaves its sphere standing where it is, and hides.
  void Initialize();
  void SetToWaiting();
  void SetDefendable(Ref<Defendable> defendable);
  void TakeHit(Vec3 fromDir);
  /// Has it leave a bomb behind, with the camera watching.
  void SpawnBombOnDisappear(Callback onBombCollected);

  EnemyState State() const { return m_state; }
  bool IsDefeated() const { return m_health <= 0; }
  Vec3 Position() const { return Owner().Position(); }
  Vec3 FacingDirection() const { return Normalized(m_targetPos - Position()); }
  bool IsCharInApproachRange() const;
  bool IsCharInAttackRange() const;
  /// The level direction at an angle from +z, or from its own heading.
  Vec3 DirDromAngle(float degrees, bool isGlobal) const;

 private:
  static constexpr int ENEMY_HEALTH = 1;

  void Update() override;
  void TriggerEntered(Collider& other) override;

  void Defendable_OnCharEntered(Character& character);
  void Defendable_OnCharExited() { m_spottedChar = nullptr; }
  bool IsOwnFightInProgress() const;
  bool IsAnotherActivityInProgress() const;
  bool IsCharWithin(float distance) const;
  Vec3 RandomDirection() const;

  void ToIdle();
  void ToPatrol();
  void Patrol();
  void StartSeekingCharacter();
  void Seek();
  void Move();
  void StartAttack();
  void Push();
  void AttackFinished();
  void RegainConsciousness();
  Routine Disappear();
  void SpawnBomb(Callback onBombCollected) const;

  core::ActionSounds m_disappearSound = core::ActionSounds::EnemyDisappearRaccoon;

  Ref<EnemyAnimations> m_animations;
  Ref<Defendable> m_defendable;
  Ref<Character> m_spottedChar;
  ObstacleSlider m_slider;
  EnemyState m_state = EnemyState::DISABLED;
  int m_health = ENEMY_HEALTH;
  float m_timer = 0;
  float m_speed = 0;
  Vec3 m_initialPos{0};
  Vec3 m_targetPos{0};
  bool m_isActive = false;
};

}  // namespace world
