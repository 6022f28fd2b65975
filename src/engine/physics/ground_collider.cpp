/*
 * Fills the inside of an outline with level triangles at the height of the collider's own object.
 * The outline is settled at load, and its world points are read afresh for each geometry.
 */
#include "engine/physics/ground_collider.h"

#include <stdexcept>

#include "engine/render/outline.h"

namespace engine {

void GroundCollider::Describe(Fields<GroundCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("outline", &GroundCollider::m_outline);
}

void GroundCollider::Loaded() {
  if (!m_outline) m_outline = GetComponent<Outline>();
  if (!m_outline) throw std::invalid_argument("a GroundCollider needs an Outline");
}

Geometry GroundCollider::WorldGeometry() const {
  const float height = ShapeToWorld()[3].y;
  Geometry geometry{.pointsPerPiece = 3, .kind = Geometry::Kind::Floor};
  // An outline that is no longer there gives a floor without points.
  if (!m_outline) return geometry;
  const Polygon rim = m_outline->WorldPoints();
  for (const std::uint16_t index : Triangulate(rim)) geometry.points.push_back(OnGround(rim[index], height));
  return geometry;
}

}  // namespace engine
