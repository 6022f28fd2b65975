#pragma once

#include <optional>
#include <span>

#include <LinearMath/btVector3.h>

namespace engine {

/// The convex hull of some points. Everything here is exact and in double precision: no margins are involved.
using Hull = std::span<const btVector3>;

/// The shortest way between two hulls.
struct Gap {
  /// 0 when they overlap or touch, and the rest then means nothing.
  double width = 0;
  /// On the second hull.
  btVector3 point{0, 0, 0};
  /// From the second towards the first.
  btVector3 normal{0, 0, 0};
};

/// Where a moving point first comes within reach of a hull.
struct Approach {
  double distance = 0;
  Gap gap;
};

Gap GapBetween(Hull first, Hull second);
inline Gap GapBetween(const btVector3& point, Hull hull) { return GapBetween(Hull(&point, 1), hull); }

/// The shortest move that takes the first hull out of the second, which it overlaps; none for flat or touching ones.
std::optional<btVector3> WayOut(Hull first, Hull second);

/// For a point that starts out of reach, or just at it. None if it only grazes or leaves the hull.
std::optional<Approach> ApproachOf(const btVector3& origin, const btVector3& direction, double length, Hull hull,
                                   double reach);

}  // namespace engine
