#pragma once

#include "presentation/common.h"

namespace presentation {

/// Points on Bezier curves in a plane; t is clamped to 0..1.
class Bezier {
 public:
  static Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }
  static Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
  }
};

}  // namespace presentation
