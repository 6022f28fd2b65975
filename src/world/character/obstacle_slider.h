#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "world/common.h"

namespace world {

/// Keeps a walker out of solid colliders by turning a step into one along them. It passes through triggers, the ground
/// and the walker's own collider.
class ObstacleSlider {
 public:
  static constexpr float RADIUS = 0.75f;
  /// Kept between the walker and an obstacle, so that the next probe starts clear of it.
  static constexpr float PADDING = 0.02f;

  LayerMask layers;
  float radius = RADIUS;

  /// Where the walker ends up, at height 0, on a step of at most this length towards the target.
  Vec3 Step(const Object& walker, Vec3 target, float length);

  /// Whether it is something that this walker cannot pass.
  static bool IsObstacle(const Collider& collider, const Object& walker);

 private:
  static constexpr int MAX_HITS = 50;

  /// How deep a walker stands in whatever it is deepest in, and the way out.
  struct Overlap {
    float depth = 0;
    Vec3 outward{0};
    /// None where it overlaps nothing.
    Ref<Collider> obstacle;
  };

  Vec3 Slide(const Object& walker, Vec3 from, Vec3 to);
  Vec3 KeepClear(const Object& walker, Vec3 from, Vec3 to) const;
  Overlap DeepestOverlap(const Object& walker, Vec3 position) const;

  std::array<Hit, MAX_HITS> m_hits;
};

}  // namespace world
