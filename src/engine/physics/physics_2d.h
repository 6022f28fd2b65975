#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// What a 2D query looks at; the depths bound the z of the colliders' objects.
struct QueryFilter2D {
  LayerMask layers;
  float minDepth = -ENDLESS;
  float maxDepth = ENDLESS;
};

/// Questions to the 2D colliders, triggers included, as they stand at this moment. The answers come by rising z, and
/// then in the order in which the colliders were enabled.
class Physics2D {
 public:
  static std::vector<Ref<Collider2D>> OverlapPoint(Vec2 point, QueryFilter2D filter = {});
  static std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius, QueryFilter2D filter = {});
  /// The upright box between two opposite corners.
  static std::vector<Ref<Collider2D>> OverlapArea(Vec2 corner, Vec2 opposite, QueryFilter2D filter = {});
  /// Those that a ray through the world pierces, each at its own z.
  static std::vector<Ref<Collider2D>> OverlapRay(const Ray& ray, QueryFilter2D filter = {});
};

}  // namespace engine
