#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Cubic Bezier curves end to end, measured so that they can be travelled at an even pace.
class BezierPath {
 public:
  /// The start, then two controls and an end for each curve. Throws for any other number of points.
  explicit BezierPath(std::vector<Vec3> points);

  /// The point at this share of the whole length, which is clamped.
  Vec3 PointAt(float share) const;

 private:
  /// The parameter rises by 1 along each curve.
  Vec3 Evaluate(float parameter) const;

  std::vector<Vec3> m_points;
  /// From the start to each of some evenly spaced parameters.
  std::vector<float> m_lengths;
};

}  // namespace engine
