#pragma once

#include "world/bag/portable_item.h"
#include "world/rewards/gem.h"

namespace world {

/// A bomb that an enemy leaves behind. It arcs over to the creature, which catches it in the basket.
class IslandBomb final : public Gem {
 public:
  static void Describe(Fields<IslandBomb>& fields);

  /// When the catch has ended.
  Event<> OnBombCollected;

  void InitializeBomb(Callback onCollect, Vec3 initScatterPos);
  void PlaySpiralParticles();
  void ChaseCharacter() { BeginChasingCharacter(); }

  void Collect() override;
  void Update() override;

 private:
  void BeginDelivery();
  void MoveUpwards(float distance);
  void AppearInBag(PortableItem& item, Ref<Object> parent, bool visible);

  Template<PortableItem> m_carriedBomb;
  Ref<ParticleEmitter> m_spiralParticles;
  Ref<ParticleEmitter> m_appearParticles;

  bool m_isMoving = false;
  Vec3 m_from{0};
  Vec3 m_to{0};
  float m_flightTime = 0;
};

}  // namespace world
