#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "baselib/common.h"

namespace engine {
class Renderer;
}

namespace baselib {

/// A note on a component's fields that tells tools which of them holds a sorting layer.
struct SortingLayerAttribute {
  std::string field;
};

/// Marks an object whose sorting layer tools should show.
/// Kept as part of the game's named set, though no scene places it.
class SortingLayerExposed final : public Component {};

/// Puts all renderers on and beneath its object on one sorting layer and order.
/// Kept as part of the game's named set, though no scene places it.
class SortLayerHelperScript final : public Component {
 public:
  static void Describe(Fields<SortLayerHelperScript>& fields);

  const std::string& LayerName() const { return m_layerName.Name(); }
  /// Finds the renderers afresh. Throws for an unknown layer.
  void SetLayerName(std::string_view name);
  int LayerValue() const { return m_layerValue; }
  /// Reaches only the renderers found so far.
  void SetLayerValue(int value);

 private:
  void Created() override { Started(); }
  void Started() override;

  void CollectAndApply();
  void Apply() const;

  std::vector<Ref<Renderer>> m_renderers;
  bool m_autoSet = false;
  SortingLayer m_layerName;
  int m_layerValue = 0;
};

}  // namespace baselib
