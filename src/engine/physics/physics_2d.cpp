/*
 * Answers 2D queries by testing each collider's present geometry in turn, without asking the
 * simulated Box2D bodies, so no step is needed to bring them up to date. Points, circles and boxes
 * become one query shape, while a ray becomes a separate point at each collider's depth.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/shape_2d.h"
#include "engine/physics/world_2d.h"

namespace engine {
namespace {

float DepthOf(const Ref<Collider2D>& collider) { return collider->Owner().Position().z; }

/// The colliders that pass the filter and test(shape, depth).
template <class Test>
std::vector<Ref<Collider2D>> Collect(const QueryFilter2D& filter, const Test& test) {
  std::vector<Ref<Collider2D>> found;
  for (const World2D::Part& part : World2D::Get().Parts()) {
    const float depth = DepthOf(part.collider);
    if (depth < filter.minDepth || depth > filter.maxDepth) continue;
    if (!filter.layers.Contains(part.collider->Owner().GetLayer())) continue;
    if (!test(Shape2D(part.collider->WorldGeometry()), depth)) continue;
    // The upper bound places a collider behind others of its depth, which keeps their order among
    // the parts.
    found.insert(std::ranges::upper_bound(found, depth, {}, DepthOf), part.collider);
  }
  return found;
}

std::vector<Ref<Collider2D>> Overlap(const Shape2D& area, const QueryFilter2D& filter) {
  return Collect(filter, [&](const Shape2D& shape, float) { return shape.Overlaps(area); });
}

}  // namespace

std::vector<Ref<Collider2D>> Physics2D::OverlapPoint(Vec2 point, QueryFilter2D filter) {
  return OverlapCircle(point, 0, filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 center, float radius, QueryFilter2D filter) {
  return Overlap(Shape2D::Circle(center, radius), filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapArea(Vec2 corner, Vec2 opposite, QueryFilter2D filter) {
  return Overlap(Shape2D::Box(corner, opposite), filter);
}

std::vector<Ref<Collider2D>> Physics2D::OverlapRay(const Ray& ray, QueryFilter2D filter) {
  // Such a ray never crosses from one depth to another, and the division below needs a z other
  // than 0.
  if (ray.direction.z == 0) return {};
  return Collect(filter, [&](const Shape2D& shape, float depth) {
    const float distance = (depth - ray.origin.z) / ray.direction.z;
    // From z -10 with a direction z of 0.5, a collider at z 0 is met at distance 20; a negative
    // distance lies behind the origin.
    return distance >= 0 && shape.Overlaps(Shape2D::Circle(ray.PointAt(distance), 0));
  });
}

}  // namespace engine
