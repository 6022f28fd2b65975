/*
 * Builds pack paths under the persistent data folder and checks whether a pack file exists there.
 */
#include "appshell/subgame/game_resource_manager.h"

#include "engine/storage/file.h"
#include "engine/storage/folders.h"

namespace appshell {

const std::string& GameResourceManager::RES_ROOT() {
  static const std::string root = engine::Folders::Persistent().string() + "/AssetBundle/";
  return root;
}

std::string GameResourceManager::GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName) {
  return RES_ROOT() + appName + "/" + assetBundleName;
}

bool GameResourceManager::CheckAssetBundleIsReady(const std::string& assetBundleName) {
  // The empty app name leaves a doubled slash, as in "AssetBundle//name", which file systems read
  // as one.
  return engine::IsFile(GetAssetBundlePath(assetBundleName, ""));
}

}  // namespace appshell
