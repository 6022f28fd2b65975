#pragma once

#include <vector>

#include "engine/physics/contact_handlers.h"
#include "engine/scene/component.h"

namespace engine {

class Body2D;

/// A convex outline in the world's x and y: a circle about a single point, or a polygon.
struct Geometry2D {
  std::vector<Vec2> points;
  float radius = 0;
};

/// A shape in the world's x-y plane, on its object's layer. It has nothing to do with 3D colliders. Without a body it
/// is an obstacle that follows its object. While it is disabled or scaled to zero, nothing meets it.
class Collider2D : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Collider2D>& fields);

  /// The enabled body on its object or the nearest ancestor that has one.
  Ref<Body2D> AttachedBody() const;
  virtual Geometry2D WorldGeometry() const = 0;

  /// A trigger reports what overlaps it and stops nothing.
  bool isTrigger = false;
  Vec2 center{0};

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
