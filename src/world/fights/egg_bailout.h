#pragma once

#include "world/fights/fighting.h"

namespace world {

class IslandEgg;

/// The fight for a zone's caged egg. When it is won the creature steps up, and the egg breaks out and jumps in the
/// basket.
class EggBailout final : public Fighting {
 public:
  static constexpr float MIN_DISTANCE_FROM_CHAR_TO_COLLECT = 7.5f;

  void Initialize() override;
  void SetToWaiting() override;
  void Complete() override;
  /// The creature that the egg holds; empty before the rescue is initialised.
  std::string EggSkin() const;

 private:
  void Enemy_OnDefeated(Enemy& enemy) override;

  void BeginCollectingEgg();
  Vec3 GetWaitPosition() const;
  void CollectEgg();

  Ref<IslandEgg> m_egg;
};

}  // namespace world
