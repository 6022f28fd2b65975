#pragma once

#include <map>
#include <string>
#include <vector>

namespace packs {

/// The look-ups made from a pack's manifest; never stored.
struct ResourcesManifestData {
  /// Asset path to the bundles that hold it, in file order.
  std::map<std::string, std::vector<std::string>, std::less<>> AssetTable;
  /// Scene path to the first bundle that holds it.
  std::map<std::string, std::string, std::less<>> SceneTable;
};

}  // namespace packs
