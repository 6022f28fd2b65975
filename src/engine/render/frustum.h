#pragma once

#include <array>

#include "engine/base/math.h"

namespace engine {

/// The part of the world that a camera sees. Near its edges the tests may accept what lies just outside.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  bool Touches(const Bounds& box) const;
  bool Touches(Vec3 center, float radius) const {
    for (const Vec4& plane : m_planes) {
      if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
  }

 private:
  /// Unit normals that point inwards.
  std::array<Vec4, 6> m_planes;
};

}  // namespace engine
