#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Makes the colliders on its object and beneath it set off triggers. A kinematic body is moved by code alone. Any
/// other flies and falls, and is stopped by solid colliders without bouncing or turning, as befits a flat picture.
class Body final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static constexpr Vec3 GRAVITY{0, -9.81f, 0};
  static void Describe(Fields<Body>& fields);

  bool isKinematic = false;
  bool usesGravity = true;
  Vec3 velocity{0};

 private:
  void Enabled() override;
  void Disabled() override;
  void ReattachColliders();
};

}  // namespace engine
