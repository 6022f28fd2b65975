#include "engine/physics/hull.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// A narrower gap has no direction that can be trusted.
constexpr double NO_GAP = 1e-7;
constexpr double ARRIVED = 1e-6;
/// A path that closes in more slowly runs parallel, up to rounding.
constexpr double SLOWEST_CLOSING = 1e-5;
constexpr int MAX_ADVANCES = 64;

btConvexPointCloudShape ShapeOf(Hull hull) {
  // Bullet only reads the points.
  return {const_cast<btVector3*>(hull.data()), static_cast<int>(hull.size()), btVector3(1, 1, 1), false};
}

}  // namespace

Gap GapBetween(Hull first, Hull second) {
  const btConvexPointCloudShape a = ShapeOf(first);
  const btConvexPointCloudShape b = ShapeOf(second);
  const btTransform& inPlace = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, inPlace, &b, inPlace, first[0] - second[0], result)) return {};
  if (result.distance < NO_GAP) return {};
  return {result.distance, result.witnesses[1], result.normal};
}

std::optional<btVector3> WayOut(Hull first, Hull second) {
  const btConvexPointCloudShape a = ShapeOf(first);
  const btConvexPointCloudShape b = ShapeOf(second);
  const btTransform& inPlace = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Penetration(&a, inPlace, &b, inPlace, first[0] - second[0], result, false)) return {};
  if (-result.distance < NO_GAP) return {};
  return result.normal * -result.distance;
}

std::optional<Approach> ApproachOf(const btVector3& origin, const btVector3& direction, double length, Hull hull,
                                   double reach) {
  // The hull lies wholly behind the plane through its closest point, so advancing to that plane never overshoots.
  Approach approach{.gap = {.normal = -direction}};
  for (int advance = 0; advance < MAX_ADVANCES && approach.distance <= length; ++advance) {
    const btVector3 position = origin + direction * approach.distance;
    const Gap gap = GapBetween(position, hull);
    approach.gap = gap.width > 0 ? gap : Gap{0, position, approach.gap.normal};

    const double closing = -approach.gap.normal.dot(direction);
    if (closing < SLOWEST_CLOSING) return {};
    const double clearance = gap.width - reach;
    if (clearance < ARRIVED) return approach;
    approach.distance += clearance / closing;
  }
  return {};
}

}  // namespace engine
