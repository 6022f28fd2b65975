/*
 * Describes a ball as one world point grown by a scaled radius.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
  m_radius = radius;
  Reshaped();
}

Geometry SphereCollider::WorldGeometry() const {
  // Mirrored scales count by their size: (-3, 1, 2) turns a radius of 0.5 into 1.5.
  const Vec3 scale = glm::abs(Owner().WorldScale());
  return {.points = {ShapeToWorld()[3]}, .radius = m_radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace engine
