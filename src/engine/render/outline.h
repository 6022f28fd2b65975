#pragma once

#include <vector>

#include "engine/render/polygon.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape on the ground, given by a few [x, z] points relative to its object, through which a smooth curve is laid:
/// `Outline: {points: [[-40, -20], [35, -25], [45, 20], [-30, 30]]}`. It shows nothing itself: land, patches, scatter
/// and colliders on its object all take their shape from it. A jetty or bridge is an outline with `smooth: false`.
class Outline final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Outline>& fields);

  /// For one made in code, before anything has used it.
  void SetPoints(std::vector<Vec2> points, bool isSmooth = true);

  /// The closed curve as x and z, counter-clockwise, in its object's coordinates or the world's.
  const Polygon& LocalPoints() const;
  Polygon WorldPoints() const;
  /// Whether the point, whatever its height, lies inside.
  bool Contains(Vec3 worldPoint) const;

 private:
  void Loaded() override;

  std::vector<Vec2> m_points;
  bool m_smooth = true;
  mutable Polygon m_curve;
};

}  // namespace engine
