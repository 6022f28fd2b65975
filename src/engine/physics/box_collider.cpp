/*
 * Describes a box by its eight corners in the world, so rotation and uneven scale are already in
 * the points.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(Vec3 size) {
  m_size = size;
  // Without this call the collider would not be told of its new corners.
  Reshaped();
}

Geometry BoxCollider::WorldGeometry() const {
  const Mat4 toWorld = ShapeToWorld();
  Geometry geometry;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) geometry.points.emplace_back(toWorld * Vec4(Vec3(x, y, z) * m_size, 1));
    }
  }
  return geometry;
}

}  // namespace engine
