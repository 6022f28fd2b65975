/*
 * Raises an upright panel on each segment of the rim that several outlines share.
 */
#include "engine/physics/shore_wall.h"

#include "engine/render/outline.h"

namespace engine {

void ShoreWall::Describe(Fields<ShoreWall>& fields) {
  fields.Base<Collider>();
  fields.Required("outlines", &ShoreWall::m_outlines);
  fields.Optional("height", &ShoreWall::m_height);
}

Geometry ShoreWall::WorldGeometry() const {
  std::vector<Polygon> lands;
  for (const Ref<Outline>& outline : m_outlines) {
    if (outline) lands.push_back(outline->WorldPoints());
  }

  const float level = ShapeToWorld()[3].y;
  Geometry geometry{.pointsPerPiece = 4, .kind = Geometry::Kind::Barrier};
  for (const Segment& segment : JointRim(lands)) {
    for (const Vec2 end : segment) {
      // Each end gives a lower and an upper point, which makes the four to a piece: at level 1 and
      // height 4, from y -3 to 5.
      geometry.points.push_back(OnGround(end, level - m_height));
      geometry.points.push_back(OnGround(end, level + m_height));
    }
  }
  return geometry;
}

}  // namespace engine
