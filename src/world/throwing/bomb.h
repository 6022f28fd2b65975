#pragma once

#include "world/common.h"

namespace engine {
class ParticleEmitter;
}

namespace core {
class ColliderEvents;
}

namespace world {

/// The bomb that the creature lobs at a rock passage. It goes off when it touches one.
class Bomb final : public Component {
 public:
  static void Describe(Fields<Bomb>& fields);

  Event<> OnBombExploded;

  /// The callback replaces the event's handlers.
  void Throw(Vec3 targetPos, Callback onBombExploded);
  void AppearInBag(Ref<Object> parent, bool isVisible);
  void EraseTriggerEvents();

 private:
  void LateUpdate() override;

  Routine Leap(float rise, float seconds);
  void Explode();

  Ref<ParticleEmitter> m_explodeParticles;
  Ref<core::ColliderEvents> m_colEvents;
  Ref<Object> m_bombShadow;

  bool m_isTravelling = false;
};

}  // namespace world
