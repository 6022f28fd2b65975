#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The pairs of layers that pass through each other unnoticed, in 3D and 2D alike, while this is enabled:
/// `LayerCollisions: {ignore: {Hooked: all, Debris: [Wall, Debris]}}`. All other pairs meet.
class LayerCollisions final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<LayerCollisions>& fields);

  static bool Meet(Layer a, Layer b);

 private:
  void Enabled() override;
  void Disabled() override;

  std::vector<std::pair<Layer, LayerMask>> m_ignore;
};

}  // namespace engine
