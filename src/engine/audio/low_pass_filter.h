#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Muffles the sound sources of its object.
class LowPassFilter final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<LowPassFilter>& fields) { fields.Optional("cutoff", &LowPassFilter::cutoff); }

  /// The frequency in hertz above which sound is dulled.
  float cutoff = 5000;
};

}  // namespace engine
