/*
 * Turns the names of layers and sorting layers into indexes and bit masks and back, and checks
 * tags. The lists are loaded once, and an index is the name's place in its list, so reordering a
 * list changes the indexes and masks. An unlisted layer fails with a message that shows the known
 * ones, except in Layer::Find, which returns nothing.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/data_asset.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

constexpr std::string_view DEFAULT = "Default";

struct LayerNames {
  static void Describe(Fields<LayerNames>& fields) {
    fields.Optional("layers", &LayerNames::layers);
    fields.Optional("sortingLayers", &LayerNames::sortingLayers);
    fields.Optional("tags", &LayerNames::tags);
  }

  Names layers{"Default", "UI"};
  Names sortingLayers{"Default", "UI"};
  Names tags;
};

// Loaded at the first call and kept for the whole run, so the references that Name() returns stay
// valid. Without the asset the default lists above apply.
const LayerNames& Declared() {
  static const LayerNames names = [] {
    const auto declared = LoadDataAsset<LayerNames>("Layers");
    return declared ? *declared : LayerNames{};
  }();
  return names;
}

int IndexOf(const Names& names, const Node& name, std::string_view kind) {
  const auto found = std::find(names.begin(), names.end(), name.Text());
  if (found == names.end())
    name.Fail(fmt::format("unknown {} '{}' (known: {})", kind, name.Text(), fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

int SortingIndexOf(const Node& name) { return IndexOf(Declared().sortingLayers, name, "sorting layer"); }

int DefaultSortingIndex() { return SortingIndexOf(Node(std::string(DEFAULT))); }

}  // namespace

Layer Layer::Named(std::string_view name) { return FromNode(Node(std::string(name))); }

std::optional<Layer> Layer::Find(std::string_view name) {
  if (std::ranges::count(Declared().layers, name) == 0) return {};
  return Named(name);
}

Layer Layer::FromNode(const Node& node) { return {IndexOf(Declared().layers, node, "layer")}; }

const std::string& Layer::Name() const { return Declared().layers.at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  // With "UI" at index 1, the names "Default" and "UI" give 1 | 2 = 3.
  for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
  return mask;
}

LayerMask LayerMask::FromNode(const Node& node) {
  if (node.IsScalar() && node.Text() == "all") return {};
  if (node.IsMap()) {
    node.AllowKeys({"except"});
    // With "UI" at index 1, {except: [UI]} gives ~2, which also keeps the bits of indexes that no
    // layer has.
    return ~FromNode(node.At("except"));
  }
  LayerMask mask{0};
  for (const Layer layer : LoadValue<std::vector<Layer>>(node)) mask.bits |= 1u << layer.index;
  return mask;
}

SortingLayer SortingLayer::Named(std::string_view name) { return FromNode(Node(std::string(name))); }

// Counts from "Default", which must therefore be listed: for Back, Default, UI the results are 0 -
// 1 = -1, 1 - 1 = 0 and 2 - 1 = 1.
SortingLayer SortingLayer::FromNode(const Node& node) { return {SortingIndexOf(node) - DefaultSortingIndex()}; }

const std::string& SortingLayer::Name() const { return Declared().sortingLayers.at(index + DefaultSortingIndex()); }

bool IsKnownTag(std::string_view tag) { return std::count(Declared().tags.begin(), Declared().tags.end(), tag) > 0; }

}  // namespace engine
