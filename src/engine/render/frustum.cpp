/*
 * Derives the six planes of a view from its matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    m_planes[axis * 2] = rows[3] + rows[axis];
    m_planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
  for (Vec4& plane : m_planes) {
    // Unit normals make the plane sums true distances, which a radius can be compared with.
    if (const float length = glm::length(Vec3(plane)); length > 0) plane /= length;
  }
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 half = glm::abs(box.Size()) * 0.5f;
  // A box is out once even its corner farthest along some plane's normal lies behind that plane.
  return std::ranges::none_of(m_planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), center) + plane.w < -glm::dot(glm::abs(Vec3(plane)), half);
  });
}

}  // namespace engine
