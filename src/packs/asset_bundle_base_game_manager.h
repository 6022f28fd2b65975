#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baselib/singletons/boot_mono_singleton.h"
#include "engine/base/promise.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/scenes.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_task_downloader.h"
#include "packs/built_in_resources.h"
#include "packs/common.h"
#include "packs/em_error_code.h"
#include "packs/resources_manifest.h"
#include "packs/resources_packages.h"

namespace packs {

using BundlePtr = std::shared_ptr<AssetBundle>;
using BundleCallback = std::function<void(BundlePtr)>;
using BundlesCallback = std::function<void(std::vector<BundlePtr>)>;
using ProgressCallback = std::function<void(float)>;
using ErrorCallback = std::function<void(const std::runtime_error&)>;
using BundleInfoGetter = std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>;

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
  /// The manifest's record of a bundle, else the one that `getAssetBundleInfo` gives; none for the main manifest.
  const ResourcesManifestRawData::AssetBundle* FindAssetBundleRecord(
      const std::string& assetbundleName,
      const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const;
  std::string GetAssetBundleFileName(const std::string& assetBundleName) const;
  static void Error(const std::string& msg, const ErrorCallback& onError, bool logError);
  /// One bundle: from the pack folder when it is there, else by request, tried MAX_RETRY_COUNT times in all.
  Routine PreloadAssetBundleCoroutine(std::string assetbundleName, std::string pathOrUrl, BundleCallback onSucceed,
                                      ProgressCallback progressAction, ErrorCallback onError, bool retry,
                                      int retriedCount, BundleInfoGetter getAssetBundleInfo, bool startImmediate,
                                      bool isExtraDataBundle);
  /// A bundle made of a finished request; a copy in the pack folder wins.
  bool TryGetAssetBundle(const std::string& assetBundleName, const std::string& pathOrUrl, const std::string& subapp,
                         const std::shared_ptr<WebRequest>& webRequest, BundlePtr& ab);
  /// With `isPreload`, each bundle is fetched, checked and dropped again unless the host wants it kept.
  Routine PreloadGivenAssetBundlesCoroutine(std::vector<std::string> assetbundles, ProgressCallback loadProgressAction,
                                            BundlesCallback onFinished, ErrorCallback reject, bool isPreload);
  void PreloadGivenAssetBundlesAsync(std::vector<std::string> assetBundles, ProgressCallback loadingProgress,
                                     BundlesCallback onFinished, bool isPreload);
  Routine PreloadAssetBundleWithDependenciesCoroutine(std::string assetbundle, BundleCallback onFinished,
                                                      ErrorCallback reject, int retryCount);
  void PreloadAssetBundleWithDependenciesCo(std::string assetbundle, BundleCallback onFinished, ErrorCallback reject,
                                            int retryCount);
  Routine PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                 std::function<void(int, int, float)> OnUpdate,
                                 std::vector<std::string> extendedEmbedAssetBundleNames);
  void PreloadAllAssetBundlesAsync();
  Routine PreloadSceneAssetBundles(std::string sceneName, ProgressCallback loadProgressAction);
  Routine PreloadSameLoadOrderAssetBundles(int32_t loadOrder, bool isGeneral, ProgressCallback loadProgressAction);
  Routine PreloadSameLoadOrderSceneAssetBunles(int32_t loadOrder, bool isGeneral, ProgressCallback loadProgressAction) {
    return PreloadSameLoadOrderAssetBundles(loadOrder, isGeneral, std::move(loadProgressAction));
  }
  /// The bundle with its dependencies, by request; it stays pending when the request reports nothing.
  Promise<BundlePtr> LoadAssetBundleFromWebPromise(std::string assetbundleName, int retryCount);
  /// Hands the bundles that the pack folder lacks to the scheduler, which fetches them later.
  Routine BackgroundDownloadAssetBundles(std::vector<std::string> assetbundles);
  void RemoveAllBackgroundTask();
  Routine LoadAssetBundleAsync(std::string assetbundlename, std::string subapp,
                               std::function<void(BundlePtr)> onFinished);
  static void DisposeAssetBundle(const std::string& assetbundleName, bool unloadAllAssets);
  static void DisposeAssetBundle(const BundlePtr& assetBundle, bool unloadAllAssets);
  bool CheckAssetBundleIsEmbedded(const std::string& assetbundle) const;

  // Assets and scenes.
  template <class TAsset>
  std::optional<TAsset> LoadAsset(std::string asset);
  /// As LoadAsset, with the type given as a value.
  template <class TAsset>
  std::optional<TAsset> LoadAsset(AssetType<TAsset>, std::string asset);
  template <class TAsset>
  std::shared_ptr<AssetBundleRequest<TAsset>> LoadAssetAsync(std::string asset);
  /// From the pack folder, else by request; a failed request asks `onClickRetry` whether to start again.
  template <class TAsset>
  Promise<TAsset> LoadAssetPromise(std::string asset, std::function<void(std::function<void(bool)>)> onClickRetry,
                                   int retryCount);
  template <class TAsset>
  Promise<TAsset> LoadAssetPromise(AssetType<TAsset>, std::string asset,
                                   std::function<void(std::function<void(bool)>)> onClickRetry, int retryCount) {
    return LoadAssetPromise<TAsset>(std::move(asset), std::move(onClickRetry), retryCount);
  }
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
  /// The request scheduler, made by the first bundle request.
  std::unique_ptr<AssetBundleTaskDownloader> _downloader;

 protected:
  void SetReady(bool isReady) { m_isReady = isReady; }

 private:
  template <class TAsset>
  std::optional<TAsset> LoadAssetLogged(std::string asset, std::string_view failedBefore, std::string_view failedAfter);
  std::string ClassName() const;
  /// The first of the named bundles that loads from the pack folder, with its dependencies.
  BundlePtr FirstLoadedBundle(const std::vector<std::string>& names, bool isLogError);
  /// A copy that may fail to write: the failure is logged and reported, never thrown through the preparation.
  Routine CopyInitialFile(std::string name, std::shared_ptr<bool> isFailed);
  /// The copy of the shipped files, run to its end even when it fails.
  Routine CopyShippedFiles(std::shared_ptr<packs::ResourcesManifest> current, bool isSkipAssetBundle);
  /// The scheduler, made and started when missing.
  AssetBundleTaskDownloader& Downloader();

  bool m_isReady = false;
};

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::LoadAssetLogged(std::string asset, std::string_view failedBefore,
                                                                     std::string_view failedAfter) {
  if (!IsReady()) return std::nullopt;
  try {
    asset = Common::ToLower(std::move(asset));
    const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
    if (!bundleNames) return std::nullopt;
    if (const BundlePtr bundle = FirstLoadedBundle(*bundleNames, true)) return bundle->LoadAsset<TAsset>(asset);
  } catch (const std::exception& failure) {
    Log::Error("{}{}{}", failedBefore, failure.what(), failedAfter);
  }
  return std::nullopt;
}

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::LoadAsset(std::string asset) {
  return LoadAssetLogged<TAsset>(std::move(asset), "AssetBundleSubGameManager.LoadAsset is failed!\n", "");
}

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::LoadAsset(AssetType<TAsset>, std::string asset) {
  return LoadAssetLogged<TAsset>(std::move(asset), "AssetBundleSubGameManager.LoadAsset is falid!  ", "\n");
}

template <class T>
template <class TAsset>
std::shared_ptr<AssetBundleRequest<TAsset>> AssetBundleBaseGameManager<T>::LoadAssetAsync(std::string asset) {
  if (!IsReady()) return nullptr;
  try {
    asset = Common::ToLower(std::move(asset));
    const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
    if (!bundleNames) return nullptr;
    if (const BundlePtr bundle = FirstLoadedBundle(*bundleNames, true)) return bundle->LoadAssetAsync<TAsset>(asset);
  } catch (const std::exception& failure) {
    Log::Error("AssetBundleSubGameManager.LoadAsset is falid!\n{}", failure.what());
  }
  return nullptr;
}

template <class T>
template <class TAsset>
Promise<TAsset> AssetBundleBaseGameManager<T>::LoadAssetPromise(
    std::string asset, std::function<void(std::function<void(bool)>)> onClickRetry, int retryCount) {
  if (onClickRetry && !AssetBundleDelegates::OnClickRetry) AssetBundleDelegates::OnClickRetry = onClickRetry;
  const Ref<T> self = static_cast<T*>(this);
  return Promise<TAsset>([=, this](auto resolve, auto reject) mutable {
    if (!IsReady()) return reject(std::runtime_error(ClassName() + " is NOT ready"));
    asset = Common::ToLower(std::move(asset));
    // The look-up may settle on another ending of the name; the asset is taken by the name it found.
    const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
    const auto take = [asset, resolve, reject](const BundlePtr& bundle) {
      if (auto found = bundle->LoadAsset<TAsset>(asset)) return resolve(std::move(*found));
      reject(std::runtime_error("Failed load asset from assetbundle:" + asset));
    };
    if (!bundleNames || bundleNames->empty()) {
      return reject(std::runtime_error("can NOT find asset's assetbundles:" + asset));
    }
    if (const BundlePtr bundle = FirstLoadedBundle(*bundleNames, false)) return take(bundle);
    LoadAssetBundleFromWebPromise(bundleNames->front(), retryCount)
        .Then(
            [take](const BundlePtr& bundle) {
              if (bundle) take(bundle);
            },
            [=](const std::runtime_error& error) {
              if (!onClickRetry) return reject(error);
              try {
                onClickRetry([=](bool isRetry) {
                  if (isRetry && self)
                    self->template LoadAssetPromise<TAsset>(asset, onClickRetry, 0).Then(resolve, reject);
                });
              } catch (const std::runtime_error& failure) {
                reject(failure);
              }
            });
  });
}

template <class T>
template <class TAsset>
std::optional<TAsset> AssetBundleBaseGameManager<T>::TryLoadAsset(std::string asset, bool isClearExistedTasks) {
  if (isClearExistedTasks) RemoveAllBackgroundTask();
  asset = Common::ToLower(std::move(asset));
  const auto bundleNames = FindAllAssetBundleNameByAsset(asset);
  if (!bundleNames || bundleNames->empty()) return std::nullopt;
  if (const BundlePtr bundle = FirstLoadedBundle(*bundleNames, true)) return bundle->LoadAsset<TAsset>(asset);
  // Not in the pack folder: fetched in the background, for a later call to find.
  this->StartRoutine(BackgroundDownloadAssetBundles(*bundleNames));
  return std::nullopt;
}

}  // namespace packs
