#pragma once

#include <typeinfo>

#include "engine/physics/contact_handlers.h"
#include "engine/render/picture.h"
#include "engine/tween/curve.h"
#include "world/common.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace world {

/// The ball that the creature throws. It arcs to where its target stood, and bursts on anything of the target's type.
class Projectile final : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<Projectile>& fields);

  Event<> OnTargetHit;

  /// An empty picture changes nothing.
  void SetProjectileSprite(Picture targetSprite);
  /// Only a component of exactly that type counts as a hit.
  template <class T>
  void ThrowProjectileAt(Vec3 target, Callback onTargetHitCallback, bool destroyOnLand) {
    Throw(typeid(T), target, std::move(onTargetHitCallback), destroyOnLand);
  }
  bool IsFlying() const { return m_isFlying; }

 private:
  void Created() override;
  void Update() override;
  void TriggerEntered(Collider& other) override;

  void Throw(const std::type_info& targetType, Vec3 target, Callback onHit, bool destroyOnLand);
  void SetFlying(bool isFlying);
  Routine Vanish();

  /// From the share of the way to the share of the arc's height.
  Curve m_heightReachCurve;
  Ref<ParticleEmitter> m_destroyParticles;
  Template<ParticleEmitter> m_hitTargetParticles;
  Ref<Object> m_shadow;
  float m_velocityMultiplier = 1;

  Ref<Sprite> m_projectileSR;
  const std::type_info* m_targetType = nullptr;
  Vec3 m_initialPlanePoint{0};
  Vec3 m_targetPositionPlane{0};
  float m_initialHeight = 0;
  float m_maxAdditiveHeight = 0;
  float m_timeToReachTarget = 0;
  float m_currentTime = 0;
  bool m_isFlying = false;
  bool m_destroyOnLanding = false;
};

}  // namespace world
