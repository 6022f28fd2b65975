/*
 * Gives a rectangle as four world points, going round its edge in order.
 */
#include "engine/physics/box_collider_2d.h"

namespace engine {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
  fields.Base<Collider2D>();
  fields.Optional("size", &BoxCollider2D::size);
}

Geometry2D BoxCollider2D::WorldGeometry() const {
  Geometry2D geometry;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    // With size [2, 1] and center [0, 0.5] the corners span (-1, 0) to (1, 1) before the object's
    // transformation.
    geometry.points.emplace_back(Owner().ToWorld(Vec3(center + corner * size / 2.0f, 0)));
  }
  return geometry;
}

}  // namespace engine
