#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A disc, which grows with the larger of its object's scales: `CircleCollider2D: {radius: 3, isTrigger: true}`.
class CircleCollider2D final : public Collider2D {
 public:
  static void Describe(Fields<CircleCollider2D>& fields);

  Geometry2D WorldGeometry() const override;

  float radius = 0.5f;
};

}  // namespace engine
