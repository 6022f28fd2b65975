#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A collider's shape in the world: convex pieces, each the hull of a run of points, grown by a radius. A sphere is one
/// point, a capsule two, a box eight, and a mesh has three to a piece.
struct Geometry {
  enum class Kind {
    Plain,
    /// Level pieces that lift whatever has sunk into them, from either side.
    Floor,
    /// An unseen wall: rays pass through it, and it stops even a sphere that has already dipped into it.
    Barrier,
  };

  std::vector<Vec3> points;
  /// 0 for a single piece of all the points.
  int pointsPerPiece = 0;
  float radius = 0;
  /// One for each point of a mesh, or none.
  std::vector<Vec2> uvs;
  Kind kind = Kind::Plain;
};

}  // namespace engine
