#include "world/character/obstacle_slider.h"

#include "core/input/ground.h"
#include "world/flattened.h"

namespace world {
namespace {

/// Enough for a corner; what is still overlapped after these is a gap too narrow to pass.
constexpr int MAX_NUDGES = 3;

}  // namespace

Vec3 ObstacleSlider::Step(const Object& walker, Vec3 target, float length) {
  const Vec3 from = walker.Position();
  return KeepClear(walker, from, Slide(walker, from, Flattened(MoveTowards(from, target, length))));
}

bool ObstacleSlider::IsObstacle(const Collider& collider, const Object& walker) {
  return !collider.IsTrigger() && &collider.Owner() != &walker && !collider.GetComponent<core::Ground>();
}

Vec3 ObstacleSlider::Slide(const Object& walker, Vec3 from, Vec3 to) {
  const Vec3 direction = Normalized(to - from);
  const float reach = glm::distance(from, to) + PADDING;
  const Hit* nearest = nullptr;
  for (const Hit& hit : Physics::SweepSphere({from - direction * reach, direction}, radius, 2 * reach, m_hits,
                                             {.layers = layers, .hitsTriggers = false})) {
    if (hit.distance <= 0 || !IsObstacle(*hit.collider, walker)) continue;
    if (hit.normal == Vec3(0)) return from;
    if (!nearest || SquaredLength(hit.point - from) < SquaredLength(nearest->point - from)) nearest = &hit;
  }
  if (!nearest) return to;
  return Flattened(to + Project(nearest->point - (to - nearest->normal * (radius + PADDING)), nearest->normal));
}

// Sliding along one surface can lead into another, which the next probe would start in and so never see.
Vec3 ObstacleSlider::KeepClear(const Object& walker, Vec3 from, Vec3 to) const {
  for (int nudge = 0; nudge < MAX_NUDGES; ++nudge) {
    const Overlap overlap = DeepestOverlap(walker, to);
    if (overlap.depth <= 0) return to;
    // Out by another side than the one that it came from would be straight through a thin wall; but from within the
    // thing itself, as where something came to stand over it, every side is a way out.
    const bool isLeaving = overlap.obstacle->ClosestPoint(from) == from;
    if (!isLeaving && glm::dot(overlap.outward, from - to) < -(radius - overlap.depth)) return from;
    to += overlap.outward * (overlap.depth + PADDING);
  }
  return DeepestOverlap(walker, to).depth <= DeepestOverlap(walker, from).depth ? to : from;
}

ObstacleSlider::Overlap ObstacleSlider::DeepestOverlap(const Object& walker, Vec3 position) const {
  Overlap deepest;
  for (const auto& collider : Physics::OverlapSphere(position, radius, {.layers = layers, .hitsTriggers = false})) {
    if (!IsObstacle(*collider, walker)) continue;
    const Vec3 away = position - collider->ClosestPoint(position);
    // There is no way out of the sea beneath it, nor of something that it was put inside: it may simply walk on.
    const Vec3 outward = glm::length(Flattened(away)) > PADDING ? Normalized(Flattened(away)) : Vec3(0);
    const float depth = radius - glm::length(away);
    if (outward != Vec3(0) && depth > deepest.depth) deepest = {depth, outward, collider};
  }
  return deepest;
}

}  // namespace world
