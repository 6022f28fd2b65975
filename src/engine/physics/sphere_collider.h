#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A ball, which grows with the largest of its object's scales: `SphereCollider: {radius: 5, isTrigger: true}`.
class SphereCollider final : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  float Radius() const { return m_radius; }
  void SetRadius(float radius);

 private:
  Geometry WorldGeometry() const override;

  float m_radius = 0.5f;
};

}  // namespace engine
