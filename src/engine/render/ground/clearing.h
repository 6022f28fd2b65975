#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps scattered scenery away from its object, even while that is inactive: `Clearing: 8`. If the object has an
/// Outline, the radius counts from that shape.
class Clearing final : public Component {
 public:
  static void Describe(Fields<Clearing>& fields) { fields.Required("radius", &Clearing::radius); }

  float radius = 0;
};

}  // namespace engine
