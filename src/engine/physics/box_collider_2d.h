#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A rectangle: `BoxCollider2D: {size: [2, 1], center: [0, 0.5]}`.
class BoxCollider2D final : public Collider2D {
 public:
  static void Describe(Fields<BoxCollider2D>& fields);

  Geometry2D WorldGeometry() const override;

  Vec2 size{1};
};

}  // namespace engine
