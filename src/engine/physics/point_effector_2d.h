#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, pushes every other 2D body that overlaps a trigger on its object away from that object. A negative
/// force pulls.
class PointEffector2D final : public Component {
 public:
  static void Describe(Fields<PointEffector2D>& fields);

  float force = 10;
  /// The layers whose colliders it acts on.
  LayerMask layers;
};

}  // namespace engine
