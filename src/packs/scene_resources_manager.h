#pragma once

#include <memory>

#include "packs/load_pattern.h"

namespace packs {

/// The scene side's load pattern and the main app's scene prefix.
class SceneResourcesManager {
 public:
  static constexpr const char* MAIN_APP_SCENE_PREFIX = "MainApp_";
  static inline std::shared_ptr<ILoadPattern> LoadPattern = std::make_shared<DefaultLoadPattern>();
};

}  // namespace packs
