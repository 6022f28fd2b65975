/*
 * Answers ray, sweep and overlap queries in two stages: the collision world names the colliders
 * near the path or sphere, and each one's shape then decides. Hits are sorted as they are
 * inserted, so callers can take the front or cut the list short.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/corner.h"

namespace engine {
namespace {

bool Admits(const QueryFilter& filter, const Collider& collider) {
  return filter.layers.Contains(collider.Owner().GetLayer()) && (filter.hitsTriggers || !collider.IsTrigger());
}

/// The colliders that the sweep may meet; none when it has no direction.
std::vector<const ColliderProxy*> Candidates(const Sweep& sweep, const QueryFilter& filter) {
  if (sweep.path.direction == Vec3(0)) return {};
  std::vector<const ColliderProxy*> near = CollisionWorld::Get().Near(sweep);
  std::erase_if(near, [&](const ColliderProxy* proxy) { return !Admits(filter, *proxy->collider); });
  return near;
}

void InsertByDistance(std::vector<Hit>& hits, Hit hit, Collider& collider) {
  hit.collider = collider;
  hit.object = collider.Owner();
  // The upper bound puts a hit after those of equal distance, so ties keep the order in which the
  // colliders were visited.
  hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &Hit::distance), hit);
}

}  // namespace

std::optional<Hit> Physics::CastRay(const Ray& ray, float maxDistance, QueryFilter filter) {
  const std::vector<Hit> hits = CastRayAll(ray, maxDistance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::CastRayAll(const Ray& ray, float maxDistance, QueryFilter filter) {
  // With a direction of length 1, distances along the path are in world units, however long the
  // caller's vector was.
  const Ray path{ray.origin, Normalized(ray.direction)};
  std::vector<Hit> hits;
  for (const ColliderProxy* proxy : Candidates({path, 0, maxDistance}, filter)) {
    if (const std::optional<Hit> hit = proxy->shape.CastRay(path, maxDistance))
      InsertByDistance(hits, *hit, *proxy->collider);
  }
  return hits;
}

std::span<Hit> Physics::SweepSphere(const Ray& path, float radius, float maxDistance, std::span<Hit> hits,
                                    QueryFilter filter) {
  const Sweep sweep{{path.origin, Normalized(path.direction)}, radius, maxDistance};
  // Filtered before the corners are smoothed, so a barrier on a layer outside the filter does not
  // turn any hit.
  const std::vector<const ColliderProxy*> candidates = Candidates(sweep, filter);
  std::vector<Hit> found;
  for (const ColliderProxy* proxy : candidates) {
    std::optional<Hit> hit = proxy->shape.SweepSphere(sweep);
    if (!hit) continue;
    for (const ColliderProxy* other : candidates) {
      // A hit at the start keeps its normal against the path, and a hit on a trigger stays as it
      // was found.
      if (other->shape.IsBarrier() && hit->distance > 0 && !proxy->collider->IsTrigger())
        SmoothCorner(*hit, sweep, other->shape);
    }
    InsertByDistance(found, *hit, *proxy->collider);
  }
  // Cut only after sorting: 5 hits found with room for 3 leave the nearest 3.
  const std::size_t count = std::min(found.size(), hits.size());
  std::copy_n(found.begin(), count, hits.begin());
  return hits.first(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  // The box round the sphere only narrows the search; Touches decides.
  for (const ColliderProxy* proxy : CollisionWorld::Get().Near(Bounds{center - radius, center + radius})) {
    if (Admits(filter, *proxy->collider) && proxy->shape.Touches(center, radius)) found.push_back(proxy->collider);
  }
  return found;
}

}  // namespace engine
