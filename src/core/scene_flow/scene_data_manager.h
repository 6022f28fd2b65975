#pragma once

#include <string>

namespace core {

/// What one scene leaves behind for the next.
struct SceneDataManager {
  /// The scene that was last left through an exit.
  static inline std::string lastTargetSceneName;
};

}  // namespace core
