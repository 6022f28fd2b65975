#pragma once

#include "engine/physics/contact_handlers.h"
#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
struct ColliderProxy;

/// A shape that rays, sweeps, the pointer and other colliders can meet, on its object's layer. It follows the object
/// at once, and costs nothing while it stands still. While it is disabled or scaled to zero, nothing meets it.
class Collider : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Collider>& fields);

  /// A trigger reports what overlaps it and stops nothing.
  bool IsTrigger() const { return m_isTrigger; }
  void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
  /// In the object's own space.
  Vec3 Center() const { return m_center; }
  void SetCenter(Vec3 center);

  /// The enabled body on its object or the nearest ancestor that has one.
  Ref<Body> AttachedBody() const;
  /// A point inside is its own closest. These two also work while it is disabled.
  Vec3 ClosestPoint(Vec3 point) const;
  Bounds WorldBounds() const;

 protected:
  /// Call this when anything that WorldGeometry reads has changed.
  void Reshaped();
  /// The object's space, moved to the centre.
  Mat4 ShapeToWorld() const;

 private:
  friend class Body;
  friend class CollisionWorld;

  virtual Geometry WorldGeometry() const = 0;

  void Enabled() override;
  void Disabled() override;
  void PlacementChanged() override { Reshaped(); }

  bool m_isTrigger = false;
  Vec3 m_center{0};
  /// Its entry in the collision world, while it is enabled.
  ColliderProxy* m_proxy = nullptr;
};

}  // namespace engine
