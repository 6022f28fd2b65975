/*
 * Describes a capsule as two world points with a radius around them.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("radius", &CapsuleCollider::m_radius);
  fields.Optional("height", &CapsuleCollider::m_height);
}

Geometry CapsuleCollider::WorldGeometry() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  const float radius = m_radius * std::max(scale.x, scale.z);
  const Vec3 middle = ShapeToWorld()[3];
  // The height includes both round ends: height 2 and radius 0.5 give a half spine of 0.5. A
  // capsule too short for its radius becomes a sphere.
  const Vec3 halfSpine = Owner().Up() * std::max(m_height * scale.y / 2 - radius, 0.0f);
  return {.points = {middle - halfSpine, middle + halfSpine}, .radius = radius};
}

}  // namespace engine
