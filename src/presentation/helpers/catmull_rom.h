#pragma once

#include "presentation/common.h"

namespace presentation {

/// Points on a uniform Catmull-Rom curve.
class CatmullRom {
 public:
  /// p1 at t = 0 and p2 at t = 1; t is not clamped.
  static Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const Vec3 linear = p2 - p0;
    const Vec3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 cube = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    return p1 + 0.5f * t * (linear + t * (square + t * cube));
  }
};

}  // namespace presentation
