#pragma once

#include <string>

namespace appshell {

/// Where the packs of sub games lie on disk, and scene queries that sub games without scene bundles answer alike.
class GameResourceManager {
 public:
  /// The persistent data folder's "AssetBundle/", fixed on first use.
  static const std::string& RES_ROOT();

  static std::string GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName);
  /// Looks in the root of the packs itself, outside any app's folder.
  static bool CheckAssetBundleIsReady(const std::string& assetBundleName);

  static bool LoadScene(const std::string& /*sceneName*/) { return false; }
  static bool CheckIsSceneReady(const std::string& /*sceneName*/) { return false; }
  /// None: no scene has bundles of its own.
  static const std::string* GetSceneAssetBundles(const std::string& /*sceneName*/) { return nullptr; }
};

}  // namespace appshell
