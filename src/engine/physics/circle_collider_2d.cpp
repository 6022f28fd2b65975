/*
 * Places the disc in the world; unsigned scales keep its radius positive, so radius 0.5 under
 * scale (-2, 1) becomes 1.
 */
#include "engine/physics/circle_collider_2d.h"

namespace engine {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
  fields.Base<Collider2D>();
  fields.Optional("radius", &CircleCollider2D::radius);
}

Geometry2D CircleCollider2D::WorldGeometry() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  return {.points = {Owner().ToWorld(Vec3(center, 0))}, .radius = radius * std::max(scale.x, scale.y)};
}

}  // namespace engine
