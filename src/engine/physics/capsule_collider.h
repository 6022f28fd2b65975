#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright pill, its height from tip to tip: `CapsuleCollider: {radius: 1, height: 4, center: [0, 2, 0]}`.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(Fields<CapsuleCollider>& fields);

  float Radius() const { return m_radius; }
  float Height() const { return m_height; }

 private:
  Geometry WorldGeometry() const override;

  float m_radius = 0.5f;
  float m_height = 2;
};

}  // namespace engine
