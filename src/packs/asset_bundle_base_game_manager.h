#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baselib/singletons/boot_mono_singleton.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/scenes.h"
#include "packs/common.h"
#include "packs/em_error_code.h"
#include "packs/resources_manifest.h"
#include "packs/resources_packages.h"

namespace packs {

using BundlePtr = std::shared_ptr<AssetBundle>;

/// Keeps one content pack ready for loading: on launch it brings the live pack folder to the shipped version, reads
/// the pack's two manifests and reports ready or failed; then it loads the pack's bundles, assets and scenes. T is the
/// concrete manager, which sets the pack and starts the preparation. Loads refuse work until the manager is ready.
template <class T>
class AssetBundleBaseGameManager : public baselib::BootMonoSingleton<T> {
 public:
  static constexpr const char* MANIFEST_FILE = "ResourcesManifest.cfg";
  static constexpr const char* PACKAGES_FILE = "ResourcesPackage.cfg";
  static constexpr const char* MAIN_MANIFEST_FILE = "AssetBundle";

  /// Loaded bundles that hold scenes, by name; one registry per manager type.
  static inline std::map<std::string, BundlePtr, std::less<>> sceneAssetBundleDic;
  /// The bundle of the last scene load.
  static inline BundlePtr currentSceneAssetBundle;
  static inline int MAX_RETRY_COUNT = 2;

  bool IsReady() const { return m_isReady; }
  bool IsFailed() const { return ErrorCode != emErrorCode::None; }
  /// The live copy of the pack, whatever the hot-fix switch says.
  std::string ResRoot() const { return Common::PATH() + "/" + Common::ToLower(GamePackName) + "/"; }
  static std::string IsCacheClearedKey();
  std::string IsCopiedAllInitialFilesKey() const { return GamePackName + "_CopyAllInitialFiles_IsFinished"; }
  std::string CopiedVersionKey() const { return "Copied_Version_" + GamePackName; }

  // Preparation and launch.
  bool WaitForLaunch() const { return IsReady() || IsFailed(); }
  bool LaunchAndWait();
  virtual Routine Preprocess(bool isSkipAssetBundle);
  virtual Routine CopyAllInitialFiles(std::shared_ptr<ResourcesManifest> current, bool isSkipAssetBundle);
  virtual void Launch() {}
  bool PreprocessFinished(std::shared_ptr<ResourcesManifest> current);
  Routine PreloadInitialFiles();
  Routine LoadMainManifest();
  Routine LoadResourcesManifest();
  Routine CheckNetwork();
  void Error(emErrorCode ec, const std::string& message);

  // Bundles.
  static BundlePtr GetCachedAssetBundle(const std::string& assetbundleName, const std::string& assetName);
  static BundlePtr CreateFromFile(const std::string& assetbundleName, const std::string& file);
  static BundlePtr CreateFromMemory(const std::string& assetbundleName, std::string bytes, uint32_t crc);
  BundlePtr LoadAssetBundle(const std::string& assetbundlename, const std::string& subapp,
                            const std::string& assetName);
  virtual BundlePtr LoadAssetBundle(const std::string& assetBundleName);
  BundlePtr LoadAssetBundleAndDependencies(const std::string& assetbundlename, bool isLogError);
  uint32_t GetAssetBundleCRC(
      const std::string& assetbundleName,
      const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const;
  int GetAssetBundleLength(
      const std::string& assetbundleName,
      const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const;
  std::string GetAssetBundleFileName(const std::string& assetBundleName) const;
  static void Error(const std::string& msg, const std::function<void(const std::exception&)>& onError, bool logError);
  Routine LoadAssetBundleAsync(std::string assetbundlename, std::string subapp,
                               std::function<void(BundlePtr)> onFinished);
  static void DisposeAssetBundle(const std::string& assetbundleName, bool unloadAllAssets);
  static void DisposeAssetBundle(const BundlePtr& assetBundle, bool unloadAllAssets);
  bool CheckAssetBundleIsEmbedded(const std::string& assetbundle) const;

  // Assets and scenes.
  template <class TAsset>
  std::optional<TAsset> LoadAsset(std::string asset);
  /// As LoadAsset, from bundles that lie in the pack folder.
  template <class TAsset>
  std::optional<TAsset> TryLoadAsset(std::string asset, bool isClearExistedTasks);
  bool HasAsset(std::string asset);
  static bool ShouldFallbackFromMain(const std::string& mainAsset, const std::string& asset);
  bool IsExist(const std::string& assetbundlename) const;
  bool IsAssetExist(std::string asset);
  bool IsSceneExist(const std::string& scene_name);
  std::optional<std::vector<std::string>> FindAllAssetNames(const std::string& assetbundlename);
  std::optional<std::vector<std::string>> FindAllAssetBundleNameByAsset(std::string& asset);
  std::optional<std::string> FindAssetBundleNameByScene(const std::string& scene_name);
  std::optional<std::vector<std::string>> FindAllAssetBundleFilesNameByPackage(const std::string& package_name);
  bool CheckIsSceneReady(const std::string& sceneName);
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& scene_name, LoadMode mode);
  void OnSceneLoaded(Scene& scene, LoadMode mode);

  std::string GamePackName;
  uint32_t Version = 0;
  bool IsLaunching = false;
  emErrorCode ErrorCode = emErrorCode::None;
  std::shared_ptr<AssetBundleManifest> MainManifest;
  std::shared_ptr<packs::ResourcesManifest> ResourcesManifest;
  std::shared_ptr<packs::ResourcesPackages> ResourcesPackages;
  bool hasInput = false;

 protected:
  void SetReady(bool isReady) { m_isReady = isReady; }

 private:
  std::string ClassName() const;
  /// A copy that may fail to write: the failure is logged and reported, never thrown through the preparation.
  Routine CopyInitialFile(std::string name, std::shared_ptr<bool> isFailed);

  bool m_isReady = false;
};

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::LoadAsset(std::string asset) {
  if (!IsReady()) return std::nullopt;
  try {
    asset = Common::ToLower(std::move(asset));
    const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
    if (!bundleNames) return std::nullopt;
    for (const std::string& name : *bundleNames) {
      if (const BundlePtr bundle = LoadAssetBundleAndDependencies(name, true)) return bundle->LoadAsset<TAsset>(asset);
    }
  } catch (const std::exception& failure) {
    Log::Error("AssetBundleSubGameManager.LoadAsset is failed!\n{}", failure.what());
  }
  return std::nullopt;
}

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::TryLoadAsset(std::string asset, bool isClearExistedTasks) {
  (void)isClearExistedTasks;
  asset = Common::ToLower(std::move(asset));
  const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
  if (!bundleNames) return std::nullopt;
  for (const std::string& name : *bundleNames) {
    if (const BundlePtr bundle = LoadAssetBundleAndDependencies(name, true)) return bundle->LoadAsset<TAsset>(asset);
  }
  return std::nullopt;
}

}  // namespace packs
