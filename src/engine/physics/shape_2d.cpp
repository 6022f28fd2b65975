/*
 * Turns engine geometry into Box2D shapes that already lie in world coordinates, and tests two of
 * them for overlap. Colliders too thin for Box2D stay empty, while query shapes skip that test.
 */
#include "engine/physics/shape_2d.h"

#include <box2d/b2_collision.h>

#include "engine/render/polygon.h"

namespace engine {
namespace {

/// Box2D welds corners that lie much closer than this, and refuses what is left.
constexpr float MIN_THICKNESS = 0.02f;

bool HasInside(const std::vector<Vec2>& corners) {
  const float span = glm::length(BoundsOf(corners).Size());
  // Comparing area with the diagonal catches slivers of any length: a box of 1 by 0.01 has 0.01
  // against about 0.02 and fails. The sign of the area only tells the winding.
  return std::abs(SignedArea(corners)) > span * MIN_THICKNESS;
}

}  // namespace

Shape2D::Shape2D(const Geometry2D& geometry) {
  if (geometry.points.size() == 1) {
    if (geometry.radius > MIN_THICKNESS) *this = Circle(geometry.points[0], geometry.radius);
  } else if (HasInside(geometry.points)) {
    std::vector<b2Vec2> corners;
    for (const Vec2 point : geometry.points) corners.push_back(ToBox2D(point));
    m_shape.emplace<b2PolygonShape>().Set(corners.data(), static_cast<int>(corners.size()));
  }
}

Shape2D Shape2D::Circle(Vec2 center, float radius) {
  Shape2D shape;
  b2CircleShape& circle = shape.m_shape.emplace<b2CircleShape>();
  circle.m_p = ToBox2D(center);
  circle.m_radius = radius;
  return shape;
}

Shape2D Shape2D::Box(Vec2 corner, Vec2 opposite) {
  // The corners may come in any order: (3, 1) and (1, 2) give a half size of (1, 0.5) round (2,
  // 1.5).
  const Vec2 halfSize = glm::abs(opposite - corner) / 2.0f;
  Shape2D shape;
  shape.m_shape.emplace<b2PolygonShape>().SetAsBox(halfSize.x, halfSize.y, ToBox2D((corner + opposite) / 2.0f), 0);
  return shape;
}

const b2Shape* Shape2D::Get() const {
  if (const auto* circle = std::get_if<b2CircleShape>(&m_shape)) return circle;
  return std::get_if<b2PolygonShape>(&m_shape);
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  const b2Transform inPlace({0, 0}, b2Rot(0));
  // An empty shape on either side ends the test before Box2D is handed a null.
  return Get() && other.Get() && b2TestOverlap(Get(), 0, other.Get(), 0, inPlace, inPlace);
}

}  // namespace engine
