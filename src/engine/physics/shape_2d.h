#pragma once

#include <variant>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A 2D geometry in Box2D's form. One too small to have an inside is empty, and meets nothing.
class Shape2D {
 public:
  explicit Shape2D(const Geometry2D& geometry);
  /// Never empty: a query may be a mere point or line.
  static Shape2D Circle(Vec2 center, float radius);
  static Shape2D Box(Vec2 corner, Vec2 opposite);

  /// Null when it is empty.
  const b2Shape* Get() const;
  bool Overlaps(const Shape2D& other) const;

 private:
  Shape2D() = default;

  std::variant<std::monostate, b2CircleShape, b2PolygonShape> m_shape;
};

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace engine
