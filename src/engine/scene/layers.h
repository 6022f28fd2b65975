#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/node.h"

/// The game lists its layers, sorting layers and tags in "data/Layers.yaml"; any other name is an error.
namespace engine {

/// The group that an object belongs to for rays, contacts and cameras. The first is "Default".
struct Layer {
  int index = 0;

  /// Throws for an unknown name.
  static Layer Named(std::string_view name);
  static std::optional<Layer> Find(std::string_view name);
  static Layer FromNode(const Node& node);

  const std::string& Name() const;
  bool operator==(const Layer&) const = default;
};

/// A set of layers; every layer unless told otherwise. YAML writes a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask FromNode(const Node& node);

  bool Contains(Layer layer) const { return bits >> layer.index & 1; }
  LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// A stage of drawing; a higher index is drawn later. "Default" is 0, and those listed before it are negative.
struct SortingLayer {
  int index = 0;

  /// Throws for an unknown name.
  static SortingLayer Named(std::string_view name);
  static SortingLayer FromNode(const Node& node);

  const std::string& Name() const;
  auto operator<=>(const SortingLayer&) const = default;
};

bool IsKnownTag(std::string_view tag);

}  // namespace engine
