#pragma once

#include "packs/asset_bundle_base_game_manager.h"

namespace packs {

/// The pack manager of the main app's pack, "mainapp".
class AssetBundleManager final : public AssetBundleBaseGameManager<AssetBundleManager> {
 public:
  static constexpr const char* MAIN_APP_PACK = "mainapp";

  bool Relaunch() {
    Launch();
    return true;
  }
  void Launch() override;
  /// Clears the content root, and the listed games' temporary folders, once per app version when the configuration
  /// asks for it.
  void ClearErrorCache();
};

}  // namespace packs
