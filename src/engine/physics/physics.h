#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Where a ray or a swept sphere met a collider.
struct Hit {
  Ref<Collider> collider;
  /// The collider's.
  Ref<Object> object;
  /// On the collider's surface.
  Vec3 point{0};
  Vec3 normal{0};
  /// How far the ray or the sphere's centre had come.
  float distance = 0;
  /// The texture coordinate, on a mesh that has them.
  Vec2 uv{0};
};

/// What a query looks at: `{.layers = m_walls}`.
struct QueryFilter {
  LayerMask layers;
  bool hitsTriggers = true;
};

/// Questions to the 3D colliders, as they stand at this moment. Each collider is reported once at most; hits come
/// nearest first, and ties and overlaps in the order in which the colliders were enabled.
class Physics {
 public:
  /// A ray does not hit a collider that it starts in.
  static std::optional<Hit> CastRay(const Ray& ray, float maxDistance = ENDLESS, QueryFilter filter = {});
  static std::vector<Hit> CastRayAll(const Ray& ray, float maxDistance = ENDLESS, QueryFilter filter = {});

  /// Moves a sphere along the path and fills `hits` with the nearest that fit; returns the filled part. A collider that
  /// the sphere overlaps at the start has distance 0 and a normal against the path; every other hit has a distance
  /// above 0. What the sphere only grazes or leaves is not hit, and a path with no direction hits nothing.
  /// Beside a shore wall, a hit's plane is turned so that sliding along it never leads into that wall.
  static std::span<Hit> SweepSphere(const Ray& path, float radius, float maxDistance, std::span<Hit> hits,
                                    QueryFilter filter = {});

  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
};

}  // namespace engine
