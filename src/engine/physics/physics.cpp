#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"

namespace engine {
namespace {

bool Admits(const QueryFilter& filter, const Collider& collider) {
  return filter.layers.Contains(collider.Owner().GetLayer()) && (filter.hitsTriggers || !collider.IsTrigger());
}

/// What `test` finds on the shapes along the sweep, nearest first.
template <class Test>
std::vector<Hit> CollectHits(Sweep sweep, const QueryFilter& filter, const Test& test) {
  std::vector<Hit> hits;
  sweep.path.direction = Normalized(sweep.path.direction);
  if (sweep.path.direction == Vec3(0)) return hits;
  for (const ColliderProxy* proxy : CollisionWorld::Get().Near(sweep)) {
    if (!Admits(filter, *proxy->collider)) continue;
    if (std::optional<Hit> hit = test(proxy->shape, sweep)) {
      hit->collider = proxy->collider;
      hit->object = proxy->collider->Owner();
      hits.insert(std::ranges::upper_bound(hits, hit->distance, {}, &Hit::distance), *hit);
    }
  }
  return hits;
}

}  // namespace

std::optional<Hit> Physics::CastRay(const Ray& ray, float maxDistance, QueryFilter filter) {
  const std::vector<Hit> hits = CastRayAll(ray, maxDistance, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::CastRayAll(const Ray& ray, float maxDistance, QueryFilter filter) {
  return CollectHits({ray, 0, maxDistance}, filter,
                     [](const CollisionShape& shape, const Sweep& sweep) { return shape.CastRay(sweep.path, sweep.length); });
}

std::span<Hit> Physics::SweepSphere(const Ray& path, float radius, float maxDistance, std::span<Hit> hits,
                                    QueryFilter filter) {
  const std::vector<Hit> found = CollectHits({path, radius, maxDistance}, filter, std::mem_fn(&CollisionShape::SweepSphere));
  const std::size_t count = std::min(found.size(), hits.size());
  std::copy_n(found.begin(), count, hits.begin());
  return hits.first(count);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  std::vector<Ref<Collider>> found;
  for (const ColliderProxy* proxy : CollisionWorld::Get().Near(Bounds{center - radius, center + radius})) {
    if (Admits(filter, *proxy->collider) && proxy->shape.Touches(center, radius)) found.push_back(proxy->collider);
  }
  return found;
}

}  // namespace engine
