#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "minigames/common.h"

namespace engine {
class Body2D;
class ParticleEmitter;
}  // namespace engine

namespace presentation {
class TweenAnimator;
}

namespace minigames {

/// Anything that drifts down the river towards the raft. A tap sets off its effect, and it leaves on a rope or by its
/// disappear preset; otherwise it goes once no camera sees it.
class RigidObstacle final : public Component, public PressHandler, public TriggerHandler2D {
 public:
  enum class DisappearTypes { RopeDrag, Animate };
  enum class ObstacleClickEffect { None, Explode, AddHealth, DealDamage, SpeedUp, SlowDown, AddDiamond };

  static void Describe(Fields<RigidObstacle>& fields);

  static constexpr float SPEED_UP_TIME = 4;
  static constexpr float SLOW_DOWN_TIME = 4;
  static constexpr float MIN_VELOCITY = 30;
  static constexpr float MAX_VELOCITY = 50;
  static constexpr float TOLERANCE = 0.2f;

  /// The tap actions, in order.
  Event<> OnObstacleClicked;

  void SetupOnClick(Callback onClick);
  /// Makes it stop there.
  void SetTargetPosition(Vec2 targetPos);
  void RecalculateTargetVelocity(float multiplier);

  void Disappear();
  void AnimateDisappearing();
  void TriggerHook();
  void ChangeLayer();
  void CastEffect();
  void Explode();
  void PlayClickEffects();
  /// Plays a copy there, which destroys itself once it has stopped.
  static void PlayParticlesOnce(const Template<ParticleEmitter>& particles, Vec3 position);

  ObstacleClickEffect Effect() const { return m_obstacleEffects; }
  bool IsClicked() const { return m_isClicked; }
  bool IsHooked() const { return m_isHooked; }
  bool IsMoving() const { return m_isMoving; }
  bool IsExploded() const { return m_isExploded; }
  float TargetVelocity() const { return m_targetVelocity; }
  const std::vector<Ref<Collider2D>>& ColliderList() const { return m_colliderList; }

 private:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void FixedUpdate() override;
  void Destroyed() override;
  void Pressed(const Pointer& pointer) override;
  void TriggerEntered(Collider2D& other) override;
  void TriggerExited(Collider2D& other) override;

  DisappearTypes m_disappearType = DisappearTypes::Animate;
  ObstacleClickEffect m_obstacleEffects = ObstacleClickEffect::None;
  Template<ParticleEmitter> m_clickParticles;
  Ref<presentation::TweenAnimator> m_disappearTween;

  std::vector<Ref<Collider2D>> m_colliderList;
  float m_targetVelocity = 0;
  float m_currentVelocity = 0;
  Vec2 m_lastKnownVelocity{0};
  bool m_isExploded = false;
  bool m_isClicked = false;
  bool m_isHooked = false;
  bool m_isMoving = true;
  bool m_hasFixedTargetPos = false;
  Vec2 m_targetPosition{0};
  Ref<Body2D> m_rigidBody;
};

}  // namespace minigames
