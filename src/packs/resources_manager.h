#pragma once

#include <memory>
#include <string>

#include "packs/common.h"

namespace packs {

/// Asks for assets by project path ("Assets/MainApp/Prefabs/GameLaunch.prefab"), wherever they are kept.
class ResourcesManager {
 public:
  /// Whether the manifest's search for an asset under other endings logs its misses.
  static inline bool isLogFuzzySearchError = false;
};

}  // namespace packs
