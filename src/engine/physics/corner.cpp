#include "engine/physics/corner.h"

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// The squared sine between planes that count as parallel.
constexpr float PARALLEL = 1e-4f;
constexpr int MAX_CORNER_SIDES = 8;

/// A plane that a sphere's centre must stay in front of.
struct Limit {
  Vec3 normal;
  float offset;

  float Shortfall(Vec3 point) const { return offset - glm::dot(normal, point); }
  Vec3 Nearest(Vec3 point) const { return point + normal * std::max(Shortfall(point), 0.0f); }
};

/// The nearest point that keeps to both limits; to the second alone if they are parallel.
Vec3 NearestWithin(const Limit& a, const Limit& b, Vec3 point) {
  const float cosine = glm::dot(a.normal, b.normal);
  const float squaredSine = 1 - cosine * cosine;
  if (squaredSine < PARALLEL || a.Shortfall(b.Nearest(point)) <= 0) return b.Nearest(point);
  if (b.Shortfall(a.Nearest(point)) <= 0) return a.Nearest(point);
  const float fromA = a.Shortfall(point);
  const float fromB = b.Shortfall(point);
  return point + (a.normal * (fromA - cosine * fromB) + b.normal * (fromB - cosine * fromA)) / squaredSine;
}

}  // namespace

void SmoothCorner(Hit& hit, const Sweep& sweep, const CollisionShape& barrier) {
  const Vec3 goal = sweep.path.PointAt(std::min(sweep.length, hit.distance + sweep.radius));
  Limit side{hit.normal, glm::dot(hit.normal, hit.point) + sweep.radius};
  Vec3 clear = side.Nearest(goal);
  int sides = 1;
  for (; sides < MAX_CORNER_SIDES; ++sides) {
    const std::optional<Gap> gap = barrier.Overlap(clear, sweep.radius);
    if (!gap || gap->width == 0) break;
    const Limit next{FromBullet(gap->normal), static_cast<float>(gap->normal.dot(gap->point)) + sweep.radius};
    clear = NearestWithin(side, next, goal);
    // Of the two, the one that faces the path more squarely goes on to meet any third.
    if (next.Shortfall(goal) > side.Shortfall(goal)) side = next;
  }

  const Vec3 normal = Normalized(clear - goal);
  if (sides == 1 || normal == Vec3(0)) return;
  hit.normal = normal;
  hit.point = clear - normal * sweep.radius;
}

}  // namespace engine
