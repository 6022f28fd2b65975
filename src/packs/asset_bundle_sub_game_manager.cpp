#include "packs/asset_bundle_sub_game_manager.h"

namespace packs {

bool AssetBundleSubGameManager::Relaunch(const std::string& gamePackName, bool isSkipAssetBundle) {
  if (!IsReady()) {
    Launch(gamePackName, false);
    return true;
  }
  if (GamePackName == gamePackName || IsFailed()) return false;
  Launch(gamePackName, isSkipAssetBundle);
  return true;
}

void AssetBundleSubGameManager::Launch(const std::string& gamePackName, bool isSkipAssetBundle) {
  GamePackName = Common::ToLower(gamePackName);
  AssetBundle::UnloadAllAssetBundles(false);
  for (const auto& [name, bundle] : sceneAssetBundleDic) {
    if (bundle) bundle->Unload(false);
  }
  sceneAssetBundleDic.clear();
  SetReady(false);
  ErrorCode = emErrorCode::None;
  StopAllRoutines();
  StartRoutine(Preprocess(isSkipAssetBundle));
  // The stop ended the scheduler's loop too; requests queued before it wait for the new one.
  if (_downloader) StartRoutine(_downloader->Run(Ref<Component>(this)));
}

BundlePtr AssetBundleSubGameManager::LoadAssetBundle(const std::string& assetbundlename) {
  if (GamePackName.empty()) return nullptr;
  return AssetBundleBaseGameManager::LoadAssetBundle(assetbundlename, Common::ToLower(GamePackName), "");
}

}  // namespace packs
