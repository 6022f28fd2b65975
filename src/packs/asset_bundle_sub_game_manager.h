#pragma once

#include "packs/asset_bundle_base_game_manager.h"

namespace packs {

/// The pack manager of whichever sub game was started last.
class AssetBundleSubGameManager final : public AssetBundleBaseGameManager<AssetBundleSubGameManager> {
 public:
  /// Launches for the game when it is not what the manager serves ready; true when it launched.
  bool Relaunch(const std::string& gamePackName, bool isSkipAssetBundle);
  using AssetBundleBaseGameManager::Launch;
  void Launch(const std::string& gamePackName, bool isSkipAssetBundle);
  /// From the sub game's own pack; none before the first launch.
  BundlePtr LoadAssetBundle(const std::string& assetbundlename) override;
  using AssetBundleBaseGameManager::LoadAssetBundle;
};

}  // namespace packs
