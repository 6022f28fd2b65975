/*
 * Ties a 3D collider to the collision world: enabling it obtains a proxy, and changes after that
 * only mark the proxy stale. The point and bounds queries build a fresh shape instead, so they
 * need no proxy.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Optional("isTrigger", &Collider::m_isTrigger);
  fields.Optional("center", &Collider::m_center);
}

void Collider::SetCenter(Vec3 center) {
  m_center = center;
  Reshaped();
}

Ref<Body> Collider::AttachedBody() const { return FindBody<Body>(Owner()); }

Vec3 Collider::ClosestPoint(Vec3 point) const { return CollisionShape(WorldGeometry()).ClosestPoint(point); }

Bounds Collider::WorldBounds() const { return CollisionShape(WorldGeometry()).WorldBounds(); }

void Collider::Reshaped() {
  if (m_proxy) CollisionWorld::Get().MarkStale(*m_proxy);
}

Mat4 Collider::ShapeToWorld() const {
  Mat4 matrix = Owner().WorldMatrix();
  // The right side still reads the old translation, so the centre is turned and scaled with the
  // object.
  matrix[3] = matrix * Vec4(m_center, 1);
  return matrix;
}

void Collider::Enabled() { m_proxy = &CollisionWorld::Get().Add(*this); }

// The pointer is cleared before Remove destroys the proxy, so a later Reshaped finds nothing to
// mark.
void Collider::Disabled() { CollisionWorld::Get().Remove(*std::exchange(m_proxy, nullptr)); }

}  // namespace engine
