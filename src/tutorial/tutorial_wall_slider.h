#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "tutorial/common.h"

namespace tutorial {

/// How the creature and the raccoon of the first run keep out of walls: a step that would run into one is turned along
/// it, and one that is blocked that way too is not taken. Each walker keeps one, as the sideways step of the last
/// correction is used again while the walker touches a wall. It is not `world::ObstacleSlider`, which the islands'
/// walkers use: that one probes from behind the walker and keeps it a padding off the nearest surface, and the first
/// run walks as it always has.
class TutorialWallSlider {
 public:
  static constexpr int MAX_HITS = 5;

  /// Corrects `newPos`, a step from where the walker stands on its way to `target`, for its sphere (`center` in its
  /// own space) against colliders on the `wall` layers.
  void HandleCollisions(const Object& walker, Vec3 target, Vec3 center, float radius, LayerMask wall, Vec3& newPos);

 private:
  Vec3 direction{0};
  Vec3 colliderOrigin{0};
  Vec3 cross{0};
  Vec3 attemptedTravelStep{0};
  Vec3 projection{0};
  std::array<Hit, MAX_HITS> hitArray;
  std::array<Hit, MAX_HITS> secondaryHitArray;
};

}  // namespace tutorial
