#pragma once

#include <string>

#include "world/common.h"

namespace engine {
class ParticleEmitter;
class RigRenderer;
}  // namespace engine

namespace world {

/// Shows the basket, on a track of its own in the creature's rig.
class ItemsBagAnimations final : public Component {
 public:
  static void Describe(Fields<ItemsBagAnimations>& fields);

  /// An empty one appears with a sparkle.
  void ShowBasket(int totalItems);
  /// Calls back when the basket has come to rest.
  void PlayPickupAnimation(int itemIndex, Callback callback);
  void RemoveBasket();

 private:
  const std::string& IdleWith(int totalItems) const;
  Routine SettleAfter(float seconds, int totalItems);

  Ref<RigRenderer> m_characterSkeleton;
  Template<ParticleEmitter> m_appearParticles;
  Template<ParticleEmitter> m_insertItemParticles;
  std::string m_basketIdleItem0;
  std::string m_basketPickupItem1;
  std::string m_basketIdleItem1;
  std::string m_basketPickupItem2;
  std::string m_basketIdleItem2;
  std::string m_basketPickupItem3;
  std::string m_basketIdleItem3;

  Callback m_cachedCallback;
};

}  // namespace world
