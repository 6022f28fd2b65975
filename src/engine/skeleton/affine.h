#pragma once

#include "engine/base/math.h"

namespace engine {

/// A transform of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
  Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }
  /// Negative for a mirror image.
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Mat4 ToMatrix() const { return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)}; }
};

}  // namespace engine
