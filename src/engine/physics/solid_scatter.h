#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Gives each thing that its object's Scatter has strewn a solid foot of this radius: `SolidScatter: 0.7`.
class SolidScatter final : public Component {
 public:
  /// After the scatter has placed its items.
  static constexpr int ORDER = ENGINE_ORDER + 1;
  static void Describe(Fields<SolidScatter>& fields) { fields.Required("radius", &SolidScatter::m_radius); }

 private:
  void Started() override;

  float m_radius = 0;
};

}  // namespace engine
