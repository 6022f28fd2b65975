#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Outline;

/// The flat inside of an outline, at its own object's height: what is tapped and landed on. `outline` is the one on
/// its object unless told otherwise. Keep the sea's collider a little lower, so that a ray meets the ground first.
class GroundCollider final : public Collider {
 public:
  static void Describe(Fields<GroundCollider>& fields);

 private:
  void Loaded() override;
  Geometry WorldGeometry() const override;

  Ref<Outline> m_outline;
};

}  // namespace engine
