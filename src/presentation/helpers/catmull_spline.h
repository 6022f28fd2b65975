#pragma once

#include <vector>

#include "presentation/common.h"

namespace presentation {

/// An aid for laying out a smooth path, whose control points are its object's children.
/// Kept as part of the game's named set, though no scene places it.
class CatmullSpline final : public Component {
 public:
  static void Describe(Fields<CatmullSpline>& fields);

  /// The path in the world: for each segment a line of points that begins at its control point. Unless it loops, the
  /// first and last children only steer it. Children that are new are numbered.
  std::vector<std::vector<Vec3>> Trace();

 private:
  std::vector<Vec3> TraceSegment(int first) const;

  bool m_isLooping = false;
  /// The step along a segment, as a share of it.
  float m_resolution = 0.1f;

  std::vector<Ref<Object>> m_points;
};

}  // namespace presentation
