// The keys, the manifest records, the look-ups of assets and the loading of scenes. The launch, the copy, the loads and
// the preloads have files of their own beside this one.

#include "packs/asset_bundle_base_game_manager.h"

#include "engine/base/application.h"
#include "engine/base/type_name.h"
#include "packs/asset_bundle_base_game_manager_parts.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"

namespace packs {
namespace {

using manager_parts::Contains;
using manager_parts::IsLocalFile;

}  // namespace

template <class T>
std::string AssetBundleBaseGameManager<T>::IsCacheClearedKey() {
  return "IsCleared_" + std::string(Application::Version());
}

template <class T>
std::string AssetBundleBaseGameManager<T>::ClassName() const {
  return TypeName<T>();
}

template <class T>
const ResourcesManifestRawData::AssetBundle* AssetBundleBaseGameManager<T>::FindAssetBundleRecord(
    const std::string& assetbundleName,
    const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const {
  // The main manifest is not looked up, so its checksum and length both come out as 0.
  if (assetbundleName == MAIN_MANIFEST_FILE) return nullptr;
  if (!ResourcesManifest) {
    Log::Error("ResourcesManifest is NULLL");
    return nullptr;
  }
  if (const auto* record = ResourcesManifest->GetAssetBundleInfo(assetbundleName, false)) return record;
  // The getter is optional, and calling an empty std::function would throw.
  return getAssetBundleInfo ? getAssetBundleInfo(assetbundleName) : nullptr;
}

// A result of 0 also stands for a bundle without a record, so it does not prove that a checksum is
// known.
template <class T>
uint32_t AssetBundleBaseGameManager<T>::GetAssetBundleCRC(
    const std::string& assetbundleName,
    const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const {
  const auto* record = FindAssetBundleRecord(assetbundleName, getAssetBundleInfo);
  return record ? record->Crc : 0;
}

template <class T>
int AssetBundleBaseGameManager<T>::GetAssetBundleLength(
    const std::string& assetbundleName,
    const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const {
  const auto* record = FindAssetBundleRecord(assetbundleName, getAssetBundleInfo);
  return record ? static_cast<int>(record->Size) : 0;
}

// Matches by Contains rather than equality and returns the first key that fits, so a short name
// may fit several keys. No match gives an empty string.
template <class T>
std::string AssetBundleBaseGameManager<T>::GetAssetBundleFileName(const std::string& assetBundleName) const {
  if (ResourcesManifest && ResourcesManifest->RawData) {
    for (const auto& [key, record] : ResourcesManifest->RawData->AssetBundles) {
      if (Contains(key, assetBundleName)) return key;
    }
  }
  return "";
}

template <class T>
bool AssetBundleBaseGameManager<T>::CheckAssetBundleIsEmbedded(const std::string& assetbundle) const {
  // Without a manifest or a record the bundle counts as not embedded.
  const auto* record = ResourcesManifest ? ResourcesManifest->Find(assetbundle) : nullptr;
  return record && record->IsEmbeded;
}

// Answers from the manifest alone: the asset must be listed in a bundle whose name contains the
// lower-cased pack name. It does not check that the bundle is on disk; IsAssetExist goes on to
// test for files.
template <class T>
bool AssetBundleBaseGameManager<T>::HasAsset(std::string asset) {
  if (!IsReady() || GamePackName.empty()) return false;
  asset = Common::ToLower(std::move(asset));
  const auto names = FindAllAssetBundleNameByAsset(asset);
  const std::string pack = Common::ToLower(GamePackName);
  return names && std::any_of(names->begin(), names->end(), [&](const auto& name) { return Contains(name, pack); });
}

// True only when the main manager lists its asset and the sub-game manager does not list the other
// one.
template <class T>
bool AssetBundleBaseGameManager<T>::ShouldFallbackFromMain(const std::string& mainAsset, const std::string& asset) {
  return AssetBundleManager::Instance()->HasAsset(mainAsset) && !AssetBundleSubGameManager::Instance()->HasAsset(asset);
}

template <class T>
bool AssetBundleBaseGameManager<T>::IsExist(const std::string& assetbundlename) const {
  return IsReady() && !assetbundlename.empty() && IsLocalFile(Common::GetFileFullName(assetbundlename, "mainapp"));
}

template <class T>
bool AssetBundleBaseGameManager<T>::IsAssetExist(std::string asset) {
  if (!IsReady()) return false;
  const auto names = FindAllAssetBundleNameByAsset(asset);
  return names && std::any_of(names->begin(), names->end(), [this](const auto& name) { return IsExist(name); });
}

template <class T>
bool AssetBundleBaseGameManager<T>::IsSceneExist(const std::string& scene_name) {
  // Both a failed look-up and an empty name mean that there is no such scene.
  const auto name = FindAssetBundleNameByScene(scene_name);
  return name && !name->empty();
}

// The names come from the bundle itself, so this call loads it and costs more than a manifest
// look-up. No value means that the load failed, unlike an empty list.
template <class T>
std::optional<std::vector<std::string>> AssetBundleBaseGameManager<T>::FindAllAssetNames(
    const std::string& assetbundlename) {
  const BundlePtr bundle = LoadAssetBundle(assetbundlename);
  return bundle ? std::optional(bundle->GetAllAssetNames()) : std::nullopt;
}

// The name is taken by reference because the look-up may settle on another ending. Callers that
// load the asset afterwards must use the string as it stands after this call. No value means that
// the manager or its manifest was not ready.
template <class T>
std::optional<std::vector<std::string>> AssetBundleBaseGameManager<T>::FindAllAssetBundleNameByAsset(
    std::string& asset) {
  if (!IsReady()) {
    Log::Error("{} not ready, can not load {}", this->Owner().name, asset);
    return std::nullopt;
  }
  if (!ResourcesManifest) {
    Log::Error("ResourceManifest is null, can not load {}", asset);
    return std::nullopt;
  }
  return ResourcesManifest->GetAllAssetBundleName(asset);
}

// No value means that the look-up could not run. Callers also test for an empty name before they
// use the result.
template <class T>
std::optional<std::string> AssetBundleBaseGameManager<T>::FindAssetBundleNameByScene(const std::string& scene_name) {
  if (!IsReady()) {
    Log::Error("{} is not ready", ClassName());
    return std::nullopt;
  }
  if (!ResourcesManifest) {
    Log::Error("{} ResourcesManifest is null", ClassName());
    return std::nullopt;
  }
  return ResourcesManifest->GetAssetBundleNameBySceneLevelName(scene_name);
}

// Lists the bundles a package needs, each once and in the order first met. Assets found in bundles
// a, b and a again give a, b. An asset that is in several bundles adds just the first of them, and
// an empty result is returned as no value.
template <class T>
std::optional<std::vector<std::string>> AssetBundleBaseGameManager<T>::FindAllAssetBundleFilesNameByPackage(
    const std::string& package_name) {
  if (!IsReady() || !ResourcesPackages) return std::nullopt;
  const auto* package = ResourcesPackages->Find(package_name);
  if (!package) return std::nullopt;
  std::vector<std::string> names;
  const auto add = [&names](const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  // Copied on purpose: the look-up may rewrite the name, and the package's own list must keep its
  // text.
  for (std::string asset : package->AssetList) {
    if (const auto bundles = FindAllAssetBundleNameByAsset(asset); bundles && !bundles->empty()) add(bundles->front());
  }
  for (const char* scene : {"Game002_TestScene", "Game001_TestScene"}) {
    if (const auto bundle = FindAssetBundleNameByScene(scene)) add(*bundle);
  }
  return names.empty() ? std::nullopt : std::optional(names);
}

// Tests readiness by really loading the scene's bundle with its dependencies, so a true result
// leaves work done and not just a question answered. The load is told not to log errors; the
// warning here reports the failure instead.
template <class T>
bool AssetBundleBaseGameManager<T>::CheckIsSceneReady(const std::string& sceneName) {
  const auto bundle = FindAssetBundleNameByScene(sceneName);
  if (!bundle || bundle->empty()) return false;
  if (LoadAssetBundleAndDependencies(*bundle, false)) return true;
  Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", *bundle);
  return false;
}

// Finds the scene's bundle, loads it with its dependencies and only then starts the scene load.
// Returns null when the manager is not ready, the scene is unknown, the bundle fails to load or an
// exception is caught, so callers must check the result.
template <class T>
std::shared_ptr<SceneOperation> AssetBundleBaseGameManager<T>::LoadSceneAsync(const std::string& scene_name,
                                                                              LoadMode mode) {
  if (!IsReady()) return nullptr;
  try {
    // Removed here and added again below, so that repeated loads do not pile up handlers and run
    // the clean-up several times for one scene.
    Scenes::OnLoaded.Remove(this, &AssetBundleBaseGameManager::OnSceneLoaded);
    const auto bundleName = FindAssetBundleNameByScene(scene_name);
    if (!bundleName || bundleName->empty()) return nullptr;
    const BundlePtr bundle = LoadAssetBundleAndDependencies(*bundleName, true);
    if (!bundle) {
      Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", *bundleName);
      return nullptr;
    }
    // Kept in the static field because OnSceneLoaded receives the scene, not the bundle, and needs
    // this to release it.
    currentSceneAssetBundle = bundle;
    auto operation = Scenes::LoadAsync(scene_name, mode);
    Scenes::OnLoaded.Add(this, &AssetBundleBaseGameManager::OnSceneLoaded);
    return operation;
  } catch (const std::exception& failure) {
    Log::Error("AssetBundleManager.LoadAsset is falid!\n{}", failure.what());
    return nullptr;
  }
}

// Releases the bundle once the scene is in, passing false so that assets already loaded from it
// are kept. The handler stays registered afterwards, so a later load event may find the bundle
// already gone; the liveness test covers that.
template <class T>
void AssetBundleBaseGameManager<T>::OnSceneLoaded(Scene&, LoadMode) {
  if (AssetBundle::IsLive(currentSceneAssetBundle)) DisposeAssetBundle(currentSceneAssetBundle, false);
}

// The member bodies above are in a source file, so other files can link only to the managers
// instantiated here. A further manager type needs its own line, and one in the other parts too.
template class AssetBundleBaseGameManager<AssetBundleManager>;
template class AssetBundleBaseGameManager<AssetBundleSubGameManager>;

}  // namespace packs
