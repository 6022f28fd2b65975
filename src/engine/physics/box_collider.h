#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box: `BoxCollider: {size: [4, 2, 1], center: [0, 1, 0], isTrigger: true}`.
class BoxCollider final : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vec3 Size() const { return m_size; }
  void SetSize(Vec3 size);

 private:
  Geometry WorldGeometry() const override;

  Vec3 m_size{1};
};

}  // namespace engine
