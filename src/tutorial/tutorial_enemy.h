#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "tutorial/tutorial_wall_slider.h"
#include "world/fights/enemy.h"

namespace engine {
class CapsuleCollider;
class ParticleEmitter;
}  // namespace engine

namespace world {
class EnemyAnimations;
}

namespace tutorial {

class TutorialActiveArea;
class TutorialBomb;
class TutorialCharacter;

/// The raccoon that guards the caged egg of the first run. It idles and strolls inside its area, chases the creature
/// that comes in and shoves it back, and is beaten by the ball that the creature throws when the child taps it. It
/// leaves a bomb, which flies into the creature's hand.
class TutorialEnemy final : public Component, public ClickHandler, public TriggerHandler {
 public:
  /// The island raccoon's states.
  using EnemyState = world::EnemyState;

  /// Near enough to a patrol point.
  static constexpr float ERR = 0.1f;
  static constexpr float IDLE_DURATION = 1;
  /// A squared step this short means that it is stuck.
  static constexpr float WALK_THRESH = 0.001f;
  static constexpr float ENEMY_MELEE_ATTACK_RANGE = 10;
  static constexpr float PUSH_STRENGTH = 7;
  static void Describe(Fields<TutorialEnemy>& fields);

  /// Once, as the last hit is taken.
  Event<> OnDefeated;
  /// At every tap while it has health left.
  Event<> OnClicked;

  /// Hidden and still until SetToWaiting.
  void Initialize();
  /// Grows in, and guards the area.
  void SetToWaiting(TutorialActiveArea& activeArea);
  void OnCharEnteredArea(TutorialCharacter& character);
  void OnCharExitedArea() { m_spottedChar = nullptr; }
  void TakeHit(Vec3 fromDir);

  EnemyState State() const { return m_state; }
  int Health() const { return m_health; }
  Vec3 Position() const { return Owner().Position(); }
  bool IsDefeated() const { return m_health <= 0; }
  Vec3 FacingDirection() const { return Normalized(m_targetPos - Position()); }
  bool IsCharInApproachRange() const;
  bool IsCharInAttackRange() const { return IsCharWithin(ENEMY_MELEE_ATTACK_RANGE); }
  /// The level direction at an angle from +z, or from its own heading.
  Vec3 DirDromAngle(float degrees, bool isGlobal) const;

 private:
  static constexpr float APPEAR_DURATION = 0.5f;
  static constexpr float BOMB_HEIGHT = 0.5f;
  /// The share of the area's radius that a patrol goes at least.
  static constexpr float NEAREST_PATROL = 0.1f;

  void Update() override;
  void Clicked(const Pointer& pointer) override;
  void TriggerEntered(Collider& other) override;

  Routine CheckIfCharIsWithinRadius();
  bool IsCharWithin(float distance) const;
  void SetToIdle();
  void ToPatrol();
  void Patrol();
  /// A step that turns it idle when it is blocked.
  void Move();
  void Slide();
  void StartSeekingCharacter();
  void Seek();
  void StartAttack();
  void Push();
  void AttackFinished();
  void RegainConsciousness();
  void Disappear();
  Routine DestroyAfter(float seconds);
  void DestroyAndSpawnBomb();
  void SpawnBomb();
  void RunDownDefeat();

  Template<TutorialBomb> bombPrefab;
  Template<ParticleEmitter> disappearParticlesPrefab;
  int ENEMY_HEALTH = 1;
  float m_threatRadius = 20;
  float m_threatSearchRate = 1;
  /// None unless the scene names them: with every layer, the sweep would start inside the ground or the other walker.
  LayerMask wall{0};

  Ref<world::EnemyAnimations> m_animations;
  Ref<CapsuleCollider> m_col;
  Ref<TutorialActiveArea> m_activeArea;
  Ref<TutorialCharacter> m_spottedChar;
  Ref<TutorialCharacter> m_threat;
  TutorialWallSlider m_slider;
  Vec3 m_targetPos{0};
  Vec3 m_startScale{1};
  float m_timer = 0;
  float m_speed = 0;
  EnemyState m_state = EnemyState::DISABLED;
  int m_health = 1;
  bool m_threatInRadius = false;
  bool m_isDisappearing = false;
};

}  // namespace tutorial
