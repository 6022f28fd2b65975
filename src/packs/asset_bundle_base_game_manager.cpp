#include "packs/asset_bundle_base_game_manager.h"

#include <filesystem>

#include "appshell/settings/setting_reader.h"
#include "baselib/files/file_helper.h"
#include "engine/base/application.h"
#include "engine/base/type_name.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/storage/file.h"
#include "engine/storage/preferences.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/built_in_resources.h"

namespace packs {
namespace {

namespace fs = std::filesystem;

appshell::SettingAsset& Settings() {
  static appshell::SettingAsset fallback;
  const auto settings = appshell::SettingReader::ScriptableObject();
  return settings ? *settings : fallback;
}

bool IsLocalFile(const std::string& path) { return IsFile(Common::ToLocalPath(path)); }

/// The folder part of a path, as text.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::unique_ptr<WebRequest> SendRequest(const std::string& path) {
  auto request = std::make_unique<WebRequest>(HttpRequest{path}, WebRequest::Scope::WebAndFiles);
  request->Send();
  return request;
}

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
bool AssetBundleBaseGameManager<T>::LaunchAndWait() {
  if (WaitForLaunch()) return true;
  if (!IsLaunching) Launch();
  return false;
}

template <class T>
Routine AssetBundleBaseGameManager<T>::CopyInitialFile(std::string name, std::shared_ptr<bool> isFailed) {
  const std::string pack = Common::ToLower(GamePackName);
  try {
    baselib::FileHelper::SyncCopyStreamingAssetsToFile(Common::GetInitialFileFullName(name, pack),
                                                       Common::GetFileFullName(name, pack));
  } catch (const std::exception& failure) {
    Log::Error("{}  Could not copy {}: {}", GamePackName, name, failure.what());
    *isFailed = true;
  }
  co_await NextFrame();
}

template <class T>
Routine AssetBundleBaseGameManager<T>::CopyShippedFiles(std::shared_ptr<packs::ResourcesManifest> current,
                                                        bool isSkipAssetBundle) {
  // Whatever fails in the copy (a name the disk refuses, a folder it cannot read) leaves it unfinished, with its
  // key at 0 for the next launch, and the preparation still ends, ready or failed.
  try {
    co_await CopyAllInitialFiles(std::move(current), isSkipAssetBundle);
  } catch (const std::exception& failure) {
    Log::Error("{}  Could not copy the shipped files: {}", GamePackName, failure.what());
  }
}

template <class T>
Routine AssetBundleBaseGameManager<T>::Preprocess(bool isSkipAssetBundle) {
  std::error_code ignored;
  fs::create_directories(ResRoot(), ignored);
  bool isCopy = false;
  std::shared_ptr<packs::ResourcesManifest> current;
  const std::string installed = Common::GetFileFullName(MANIFEST_FILE, GamePackName);
  if (!IsLocalFile(installed)) {
    isCopy = true;
    co_await CopyShippedFiles(nullptr, isSkipAssetBundle);
  } else {
    const std::string cached = Common::GetCacheFileFullName(MANIFEST_FILE, GamePackName);
    try {
      fs::create_directories(FolderOf(cached));
      baselib::FileHelper::SyncCopyStreamingAssetsToFile(Common::GetInitialFileFullName(MANIFEST_FILE, GamePackName),
                                                         cached);
    } catch (const std::exception& failure) {
      Log::Error("{}  Could not read the shipped manifest: {}", GamePackName, failure.what());
    }
    co_await NextFrame();
    const auto shipped = Common::LoadResourcesManifestByPath(cached);
    if (shipped && shipped->RawData) {
      current = Common::LoadResourcesManifestByPath(installed);
      const uint32_t shippedVersion = shipped->RawData->Version;
      if (!current) {
        Log::Info("{}  COPY TRUE: ResourcesManifest Null", GamePackName);
        isCopy = true;
      } else if (const uint32_t version = current->RawData->Version; version < shippedVersion) {
        Log::Info("{}  COPY TRUE: Current Version smaller than Resource Version :{}  <  {}", GamePackName, version,
                  shippedVersion);
        isCopy = true;
      } else if (version == shippedVersion && Preferences::GetInt(IsCopiedAllInitialFilesKey(), 1) == 0) {
        Log::Info("{}  COPY TRUE: Current Version == Resource Version :{}  ==  {}     {}:0", GamePackName, version,
                  shippedVersion, IsCopiedAllInitialFilesKey());
        isCopy = true;
      } else if (Settings().isSingleGameApp &&
                 Preferences::GetString(CopiedVersionKey(), "") != std::string(Application::Version())) {
        Log::Info("{}  do_initial_copy ===> Sub true", GamePackName);
        isCopy = true;
        Settings().IsNeedHotFix = true;
      }
    }
    fs::remove(Common::ToLocalPath(cached), ignored);
    if (isCopy) co_await CopyShippedFiles(current, isSkipAssetBundle);
  }
  if (!PreprocessFinished(current)) Log::Error("{}  assetbundle manager Launch Fail!", GamePackName);
}

template <class T>
Routine AssetBundleBaseGameManager<T>::CopyAllInitialFiles(std::shared_ptr<packs::ResourcesManifest> current,
                                                           bool isSkipAssetBundle) {
  Log::Info("{}  Start => CopyAllInitialFiles", GamePackName);
  Preferences::SetInt(IsCopiedAllInitialFilesKey(), 0);
  // A failed write ends the copy, unfinished, and the preparation goes on to read what there is.
  const auto isFailed = std::make_shared<bool>(false);
  for (const std::string& name : Common::MAIN_CONFIG_NAME_ARRAY) {
    co_await CopyInitialFile(name, isFailed);
    if (*isFailed) co_return;
  }
  if (!current) current = Common::LoadResourcesManifest(GamePackName);
  if (!current) {
    Log::Warning("{}  Can't load ResourcesManifest file!", GamePackName);
    co_return;
  }
  if (isSkipAssetBundle || !Settings().IsNeedHotFix) {
    Preferences::SetInt(IsCopiedAllInitialFilesKey(), 1);
    co_return;
  }

  Log::Info("{}   => CopyAllInitialFiles : copy assetbundle", GamePackName);
  const std::string pack = Common::ToLower(GamePackName);
  std::vector<std::string> madeFolders;
  const std::string packFolder = Common::ToLocalPath(FolderOf(Common::GetFileFullName(MAIN_MANIFEST_FILE, pack)));
  for (const auto& [key, bundle] : current->RawData->AssetBundles) {
    if (!Common::ToLower(bundle.AssetBundleName).starts_with(pack)) continue;
    // The name becomes a path to empty and write: it must stay inside the pack.
    if (!Common::IsSafeName(bundle.AssetBundleName)) continue;
    Log::Info("{}    => CopyAllInitialFiles : {}", GamePackName, bundle.AssetBundleName);
    const std::string folder = Common::ToLocalPath(FolderOf(Common::GetFileFullName(bundle.AssetBundleName, pack)));
    const bool isMade = std::find(madeFolders.begin(), madeFolders.end(), folder) != madeFolders.end();
    std::error_code ignored;
    // A bundle named without a folder of its own would have the pack folder emptied, manifests and all.
    const bool isPackFolder = fs::path(folder).lexically_normal() == fs::path(packFolder).lexically_normal();
    if (!folder.empty() && fs::is_directory(folder) && !isMade && !isPackFolder) {
      Log::Info("{}   Delete directory:{}", GamePackName, folder);
      fs::remove_all(folder, ignored);
    }
    if (!fs::is_directory(folder)) {
      fs::create_directories(folder, ignored);
      if (!isMade) madeFolders.push_back(folder);
    }
    if (Settings().IsRealtimeHotFix) {
      co_await NextFrame();
    } else {
      co_await CopyInitialFile(bundle.AssetBundleName, isFailed);
      if (*isFailed) co_return;
    }
  }
  Preferences::SetInt(IsCopiedAllInitialFilesKey(), 1);
  Preferences::SetString(CopiedVersionKey(), std::string(Application::Version()));
  Log::Info("{} => CopyAllInitialFiles End", GamePackName);
}

template <class T>
bool AssetBundleBaseGameManager<T>::PreprocessFinished(std::shared_ptr<packs::ResourcesManifest> current) {
  const std::string pack = Common::ToLower(GamePackName);
  MainManifest = Common::LoadMainManifest(pack);
  if (!MainManifest) {
    Error(emErrorCode::LoadMainManifestFailed, GamePackName + " Can't load MainManifest file!");
    return false;
  }
  ResourcesManifest = current ? current : Common::LoadResourcesManifest(pack);
  if (!ResourcesManifest) {
    Error(emErrorCode::LoadResourcesManiFestFailed, GamePackName + " Can't load ResourcesInfo file!");
    return false;
  }
  ResourcesPackages = Common::LoadResourcesPackages(pack);
  Version = ResourcesManifest->RawData->Version;
  m_isReady = ErrorCode == emErrorCode::None;
  IsLaunching = false;
  Log::Info("{} AssetbundleSubGameManager launch finish:{}", GamePackName, pack);
  return true;
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadInitialFiles() {
  co_await LoadMainManifest();
  if (!MainManifest) co_return Log::Error("Not Main AssetBundle Loaded");
  co_await LoadResourcesManifest();
  if (!ResourcesManifest) co_return Log::Error("Not ResourcesManifest Loaded");
  ResourcesPackages = Common::LoadResourcesPackages("mainapp");
  Version = ResourcesManifest->RawData->Version;
  m_isReady = ErrorCode == emErrorCode::None;
  IsLaunching = false;
}

template <class T>
Routine AssetBundleBaseGameManager<T>::LoadMainManifest() {
  const std::string path = ResRoot() + MAIN_MANIFEST_FILE;
  const auto request = SendRequest(path);
  co_await *request;
  if (request->Failed()) {
    if (request->Status() == 404) {
      Log::Error("404: {}", path);
    } else {
      Log::Error("{}  Error\n{}", path, request->Error());
      if (AssetBundleDelegates::OnClickRetry) {
        const Ref<T> self = static_cast<T*>(this);
        AssetBundleDelegates::OnClickRetry([self, path](bool isRetry) {
          Log::Warning("Retry ---> :{}", path);
          if (isRetry && self) self->StartRoutine(self->LoadMainManifest());
        });
        co_await Until([this] { return MainManifest != nullptr; });
        co_return;
      }
    }
  }
  const BundlePtr bundle = request->Failed() ? nullptr : AssetBundle::LoadFromRequest(*request);
  if (!bundle) co_return Log::Error("Unknown Error loading AssetBundle");
  if (auto manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::ASSET_NAME)) {
    MainManifest = std::make_shared<AssetBundleManifest>(std::move(*manifest));
  }
  bundle->Unload(false);
}

template <class T>
Routine AssetBundleBaseGameManager<T>::LoadResourcesManifest() {
  if (const auto asset = BuiltInResources::Load<TextAsset>(MANIFEST_FILE)) {
    co_await NextFrame();
    ResourcesManifest = ResourcesManifest::LoadContent(asset->bytes);
    co_return;
  }
  const std::string path = ResRoot() + MANIFEST_FILE;
  const auto request = SendRequest(path);
  co_await *request;
  const auto askAgain = [this, path] {
    const Ref<T> self = static_cast<T*>(this);
    AssetBundleDelegates::OnClickRetry([self, path](bool isRetry) {
      Log::Warning("Retry ---> :{}", path);
      if (isRetry && self) self->StartRoutine(self->LoadResourcesManifest());
    });
  };
  if (request->Failed()) {
    if (request->Status() == 404) co_return Log::Error("404: {}", path);
    Log::Error("{}  Error\n{}", path, request->Error());
    if (AssetBundleDelegates::OnClickRetry) {
      askAgain();
      co_await Until([this] { return ResourcesManifest != nullptr; });
    }
    co_return;
  }
  ResourcesManifest = ResourcesManifest::LoadContent(request->Body());
  if (!ResourcesManifest && AssetBundleDelegates::OnClickRetry) {
    askAgain();
    co_await Until([this] { return ResourcesManifest != nullptr; });
  }
}

template <class T>
Routine AssetBundleBaseGameManager<T>::CheckNetwork() {
  while (!Network::IsReachable()) {
    if (!AssetBundleDelegates::OnClickRetry)
      co_return Log::Warning("The network is unreachable, and nobody asks to retry");
    AssetBundleDelegates::OnClickRetry([this](bool isRetry) {
      hasInput = true;
      Log::Info("Clicked: {}", isRetry ? "True" : "False");
    });
    co_await Until([this] { return hasInput; });
    hasInput = false;
  }
}

template <class T>
void AssetBundleBaseGameManager<T>::Error(emErrorCode ec, const std::string& message) {
  ErrorCode = ec;
  if (message.empty()) {
    Log::Warning("[AssetBundleError] - {}", NameOf(ec));
  } else {
    Log::Warning("[AssetBundleError] - {}\n{}", NameOf(ec), message);
  }
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::GetCachedAssetBundle(const std::string& assetbundleName,
                                                              const std::string& assetName) {
  const auto loaded = AssetBundle::GetAllLoadedAssetBundles();
  for (const BundlePtr& bundle : loaded) {
    if (bundle->name() == assetbundleName) return bundle;
  }
  if (const auto found = sceneAssetBundleDic.find(assetbundleName);
      found != sceneAssetBundleDic.end() && AssetBundle::IsLive(found->second)) {
    return found->second;
  }
  if (assetName.empty()) return nullptr;
  for (const BundlePtr& bundle : loaded) {
    if (bundle->Contains(assetName)) return bundle;
  }
  return nullptr;
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::CreateFromFile(const std::string& assetbundleName, const std::string& file) {
  if (BundlePtr cached = GetCachedAssetBundle(assetbundleName, "")) return cached;
  BundlePtr bundle = AssetBundle::LoadFromFile(Common::ToLocalPath(file));
  if (!bundle) return nullptr;
  bundle->SetName(assetbundleName);
  if (!bundle->GetAllScenePaths().empty()) sceneAssetBundleDic[assetbundleName] = bundle;
  return bundle;
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::CreateFromMemory(const std::string& assetbundleName, std::string bytes,
                                                          uint32_t crc) {
  if (BundlePtr cached = GetCachedAssetBundle(assetbundleName, "")) return cached;
  BundlePtr bundle = AssetBundle::LoadFromMemory(std::move(bytes), crc);
  if (!bundle) return nullptr;
  bundle->SetName(assetbundleName);
  if (!bundle->GetAllScenePaths().empty()) sceneAssetBundleDic[assetbundleName] = bundle;
  return bundle;
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundle(const std::string& assetbundlename, const std::string& subapp,
                                                         const std::string& assetName) {
  if (assetbundlename.empty() || !MainManifest) return nullptr;
  if (BundlePtr cached = GetCachedAssetBundle(assetbundlename, assetName)) return cached;
  const std::string pack = Common::ToLower(subapp);
  if (!Contains(Common::ToLower(assetbundlename), pack) && assetName.empty()) return nullptr;
  // The name comes from a manifest that may have been downloaded, and becomes a path to read and write.
  if (!Common::IsSafeName(assetbundlename) || !Common::IsSafeName(pack)) return nullptr;
  std::string file =
      (Settings().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH()) + "/" + pack + "/" + assetbundlename;
  if (!IsLocalFile(file)) {
    const std::string live = Common::PATH() + "/" + pack + "/" + assetbundlename;
    try {
      baselib::FileHelper::SyncCopyStreamingAssetsToFile(Common::INITIAL_PATH() + "/" + pack + "/" + assetbundlename,
                                                         live);
    } catch (const std::exception& failure) {
      Log::Error("{}", failure.what());
    }
    file = live;
  }
  if (!IsLocalFile(file)) return nullptr;
  BundlePtr bundle = CreateFromFile(assetbundlename, file);
  if (bundle) bundle->SetName(assetbundlename);
  return bundle;
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundle(const std::string& assetBundleName) {
  return LoadAssetBundle(assetBundleName, "mainapp", "");
}

template <class T>
BundlePtr AssetBundleBaseGameManager<T>::LoadAssetBundleAndDependencies(const std::string& assetbundlename,
                                                                        bool isLogError) {
  if (assetbundlename.empty()) {
    Log::Error("assetbundlename is null!");
    return nullptr;
  }
  if (!MainManifest) {
    Log::Error("Main manifest is null!");
    return nullptr;
  }
  const auto loadFromEither = [](const std::string& name) -> BundlePtr {
    if (BundlePtr bundle = AssetBundleSubGameManager::Instance()->LoadAssetBundle(name)) return bundle;
    return AssetBundleManager::Instance()->LoadAssetBundle(name);
  };
  for (const std::string& dependency : MainManifest->GetAllDependencies(assetbundlename)) {
    if (!loadFromEither(dependency)) {
      if (isLogError) {
        Log::Error("{}'s Dependency AssetBundle can't find. Name is {}!", assetbundlename, dependency);
      }
      return nullptr;
    }
  }
  return loadFromEither(assetbundlename);
}

template <class T>
const ResourcesManifestRawData::AssetBundle* AssetBundleBaseGameManager<T>::FindAssetBundleRecord(
    const std::string& assetbundleName,
    const std::function<const ResourcesManifestRawData::AssetBundle*(const std::string&)>& getAssetBundleInfo) const {
  if (assetbundleName == MAIN_MANIFEST_FILE) return nullptr;
  if (!ResourcesManifest) {
    Log::Error("ResourcesManifest is NULLL");
    return nullptr;
  }
  if (const auto* record = ResourcesManifest->GetAssetBundleInfo(assetbundleName, false)) return record;
  return getAssetBundleInfo ? getAssetBundleInfo(assetbundleName) : nullptr;
}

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
void AssetBundleBaseGameManager<T>::Error(const std::string& msg, const ErrorCallback& onError, bool logError) {
  if (onError) onError(std::runtime_error(msg));
  if (logError) Log::Error("{}", msg);
}

template <class T>
AssetBundleTaskDownloader& AssetBundleBaseGameManager<T>::Downloader() {
  if (!_downloader) {
    _downloader = std::make_unique<AssetBundleTaskDownloader>();
    this->StartRoutine(_downloader->Run(Ref<Component>(this)));
  }
  return *_downloader;
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAssetBundleCoroutine(std::string assetbundleName, std::string pathOrUrl,
                                                                   BundleCallback onSucceed,
                                                                   ProgressCallback progressAction,
                                                                   ErrorCallback onError, bool retry, int retriedCount,
                                                                   BundleInfoGetter, bool startImmediate,
                                                                   bool isExtraDataBundle) {
  if (!Network::IsReachable()) {
    if (onError) onError(std::runtime_error("NetworkReachability.NotReachable : " + assetbundleName));
    co_return;
  }
  AssetBundleTaskDownloader& downloader = Downloader();
  const bool isAdmitted = Contains(assetbundleName, Common::ToLower(GamePackName)) ||
                          assetbundleName == MAIN_MANIFEST_FILE || isExtraDataBundle;
  if (!isAdmitted) {
    if (onError && !Contains(assetbundleName, "mainapp")) {
      onError(std::runtime_error("Not support assetbundle name: " + assetbundleName));
    }
    co_return;
  }
  if (const BundlePtr local = LoadAssetBundle(assetbundleName, GamePackName, "")) {
    if (onSucceed) onSucceed(local);
    if (progressAction) progressAction(1);
    co_return;
  }

  const auto takeShared = [&](const AssetBundleTaskDownloader::Task& task) {
    BundlePtr bundle;
    if (TryGetAssetBundle(assetbundleName, pathOrUrl, GamePackName, task ? task->request : nullptr, bundle) &&
        onSucceed) {
      onSucceed(bundle);
    }
  };
  if (downloader.ContainsTask(pathOrUrl)) {
    const auto task = downloader.GetTask(pathOrUrl);
    // Another routine fetches it: this one takes the same answer, and reports only a success.
    const std::shared_ptr<WebRequest> shared = task ? task->request : nullptr;
    if (shared) co_await Until([shared] { return shared->IsDone(); });
    co_return takeShared(task);
  }

  HttpRequest asked{.url = pathOrUrl, .timeout = std::chrono::seconds(60), .redirectLimit = 5};
  const auto task = downloader.SetWebRequest(
      pathOrUrl, std::make_shared<WebRequest>(std::move(asked), WebRequest::Scope::WebAndFiles), startImmediate);
  if (!startImmediate) co_return;
  const std::shared_ptr<WebRequest> request = task->request;
  if (task->isStarted()) {
    co_await Until([request] { return request->IsDone(); });
    co_return takeShared(task);
  }
  task->SendWebRequest();
  co_await Until([request] { return request->IsDone(); });
  // One frame more, so that a second routine waiting on this request reads it before it is dropped.
  co_await NextFrame();

  if (request->Failed()) {
    if (request->Status() == 404) {
      Error(request->Error() + "\nCheck Fetch PATH:" + pathOrUrl, onError, true);
      downloader.RemoveTask(pathOrUrl);
      co_return;
    }
    if (retry) {
      ++retriedCount;
      Log::Warning("Tried: {} --> {}\n{}\nDownloading Count:{}", retriedCount, MAX_RETRY_COUNT, pathOrUrl,
                   downloader.Count());
      downloader.RemoveTask(pathOrUrl);
      if (retriedCount < MAX_RETRY_COUNT) {
        co_await PreloadAssetBundleCoroutine(assetbundleName, pathOrUrl, onSucceed, progressAction, onError, retry,
                                             retriedCount, nullptr, true, isExtraDataBundle);
        co_return;
      }
      Error(request->Error() + "\nError Fetch:" + pathOrUrl, onError, true);
      co_return;
    }
    downloader.RemoveTask(pathOrUrl);
    Error(request->Error() + "\nError Fetch:" + pathOrUrl, onError, true);
    co_return;
  }
  if (progressAction) progressAction(1);
  BundlePtr bundle;
  if (TryGetAssetBundle(assetbundleName, pathOrUrl, GamePackName, request, bundle)) {
    if (onSucceed) onSucceed(bundle);
  } else if (onError) {
    onError(std::runtime_error("request is not assetbundle"));
  }
  downloader.SetTaskIsDone(pathOrUrl);
}

template <class T>
bool AssetBundleBaseGameManager<T>::TryGetAssetBundle(const std::string& assetBundleName, const std::string& pathOrUrl,
                                                      const std::string& subapp,
                                                      const std::shared_ptr<WebRequest>& webRequest, BundlePtr& ab) {
  ab = nullptr;
  if (assetBundleName.empty() || pathOrUrl.empty() || !webRequest || subapp.empty()) return false;
  LoadAssetBundle(assetBundleName, subapp, "");
  if (webRequest->IsDone() && !webRequest->Failed()) {
    ab = CreateFromMemory(assetBundleName, webRequest->Body(), GetAssetBundleCRC(assetBundleName, nullptr));
  } else {
    ab = GetCachedAssetBundle(assetBundleName, "");
  }
  if (ab) return true;
  Log::Error("[ASSETBUNDLE]Try get AssetBundle failed : {}", assetBundleName);
  return false;
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadGivenAssetBundlesCoroutine(std::vector<std::string> assetbundles,
                                                                         ProgressCallback loadProgressAction,
                                                                         BundlesCallback onFinished,
                                                                         ErrorCallback reject, bool isPreload) {
  auto whole = std::make_shared<float>(0.0f);
  std::vector<BundlePtr> results;
  std::optional<std::runtime_error> error;
  const float count = static_cast<float>(std::max<std::size_t>(assetbundles.size(), 1));
  for (const std::string& name : assetbundles) {
    const bool isCached = AssetBundleDelegates::IsAssetBundleShouldBeCached
                              ? AssetBundleDelegates::IsAssetBundleShouldBeCached(name)
                              : true;
    const auto onProgress = [whole, count, loadProgressAction](float fraction) {
      *whole += fraction / count;
      if (loadProgressAction) loadProgressAction(*whole);
    };
    const auto onSucceed = [&results, isPreload, isCached](BundlePtr bundle) {
      if (!bundle) return;
      if (isPreload && isCached) {
        DisposeAssetBundle(bundle, false);
      } else {
        results.push_back(std::move(bundle));
      }
    };
    co_await PreloadAssetBundleCoroutine(
        name, ResRoot() + name, onSucceed, onProgress, [&error](const std::runtime_error& failure) { error = failure; },
        true, 0, nullptr, true, false);
    if (error) {
      if (reject) reject(*error);
      co_return;
    }
  }
  if (onFinished) onFinished(results);
}

template <class T>
void AssetBundleBaseGameManager<T>::PreloadGivenAssetBundlesAsync(std::vector<std::string> assetBundles,
                                                                  ProgressCallback loadingProgress,
                                                                  BundlesCallback onFinished, bool isPreload) {
  this->StartRoutine(PreloadGivenAssetBundlesCoroutine(std::move(assetBundles), std::move(loadingProgress),
                                                       std::move(onFinished), nullptr, isPreload));
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAssetBundleWithDependenciesCoroutine(std::string assetbundle,
                                                                                   BundleCallback onFinished,
                                                                                   ErrorCallback reject,
                                                                                   int retryCount) {
  const std::vector<std::string> dependencies =
      MainManifest ? MainManifest->GetAllDependencies(assetbundle) : std::vector<std::string>{};
  if (!dependencies.empty()) {
    std::optional<std::vector<BundlePtr>> loaded;
    std::optional<std::runtime_error> error;
    co_await PreloadGivenAssetBundlesCoroutine(
        dependencies, nullptr, [&loaded](std::vector<BundlePtr> bundles) { loaded = std::move(bundles); },
        [&error](const std::runtime_error& failure) { error = failure; }, false);
    if (!loaded || loaded->size() < dependencies.size()) {
      if (reject) {
        reject(error ? *error
                     : std::runtime_error(fmt::format("Download failed:\nDownloaded: {}\nAll: {}",
                                                      loaded ? loaded->size() : 0, dependencies.size())));
      }
      co_return;
    }
  }
  co_await PreloadAssetBundleCoroutine(assetbundle, ResRoot() + assetbundle, std::move(onFinished), nullptr,
                                       std::move(reject), true, retryCount, nullptr, true, false);
}

template <class T>
void AssetBundleBaseGameManager<T>::PreloadAssetBundleWithDependenciesCo(std::string assetbundle,
                                                                         BundleCallback onFinished,
                                                                         ErrorCallback reject, int retryCount) {
  this->StartRoutine(PreloadAssetBundleWithDependenciesCoroutine(std::move(assetbundle), std::move(onFinished),
                                                                 std::move(reject), retryCount));
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadAllAssetBundles(std::function<bool(const std::string&)> predicate,
                                                              std::function<void(int, int, float)> OnUpdate,
                                                              std::vector<std::string> extendedEmbedAssetBundleNames) {
  std::vector<std::string> names;
  if (MainManifest) {
    for (const std::string& name : MainManifest->GetAllAssetBundles()) {
      const bool isExtended = std::find(extendedEmbedAssetBundleNames.begin(), extendedEmbedAssetBundleNames.end(),
                                        name) != extendedEmbedAssetBundleNames.end();
      if (!predicate || predicate(name) || isExtended) names.push_back(name);
    }
  }
  const int count = static_cast<int>(names.size());
  const std::string pack = Common::ToLower(GamePackName);
  for (int i = 0; i < count; ++i) {
    const std::string& name = names[i];
    if (Contains(Common::ToLower(name), pack) && !GetCachedAssetBundle(name, "")) {
      const auto onProgress = [OnUpdate, i, count](float progress) {
        if (OnUpdate) OnUpdate(i + 1, count, progress);
      };
      co_await PreloadAssetBundleCoroutine(name, ResRoot() + name, nullptr, onProgress, nullptr, true, 0, nullptr, true,
                                           false);
    } else if (OnUpdate) {
      OnUpdate(i + 1, count, 1);
    }
  }
  co_await NextFrame();
}

template <class T>
void AssetBundleBaseGameManager<T>::PreloadAllAssetBundlesAsync() {
  if (!MainManifest) return;
  const std::string pack = Common::ToLower(GamePackName);
  for (const std::string& name : MainManifest->GetAllAssetBundles()) {
    if (!Contains(Common::ToLower(name), pack) || GetCachedAssetBundle(name, "")) continue;
    this->StartRoutine(
        PreloadAssetBundleCoroutine(name, ResRoot() + name, nullptr, nullptr, nullptr, true, 0, nullptr, true, false));
  }
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadSceneAssetBundles(std::string sceneName,
                                                                ProgressCallback loadProgressAction) {
  if (Settings().isLoadFromAssetBundle) {
    const auto bundle = FindAssetBundleNameByScene(sceneName);
    if (bundle && !bundle->empty()) {
      std::vector<std::string> names =
          MainManifest ? MainManifest->GetAllDependencies(*bundle) : std::vector<std::string>{};
      names.push_back(*bundle);
      co_await PreloadGivenAssetBundlesCoroutine(names, std::move(loadProgressAction), nullptr, nullptr, false);
    }
  }
  co_await NextFrame();
}

template <class T>
Routine AssetBundleBaseGameManager<T>::PreloadSameLoadOrderAssetBundles(int32_t loadOrder, bool isGeneral,
                                                                        ProgressCallback loadProgressAction) {
  std::vector<std::string> names;
  if (ResourcesManifest) {
    const std::string pack = Common::ToLower(GamePackName);
    for (const std::string& name : ResourcesManifest->GetSameLoadOrderAssetBundles(loadOrder, isGeneral)) {
      if (Contains(name, pack)) names.push_back(name);
    }
  }
  if (!names.empty()) {
    co_await PreloadGivenAssetBundlesCoroutine(names, std::move(loadProgressAction), nullptr, nullptr, false);
  }
  co_await NextFrame();
}

template <class T>
Promise<BundlePtr> AssetBundleBaseGameManager<T>::LoadAssetBundleFromWebPromise(std::string assetbundleName,
                                                                                int retryCount) {
  return Promise<BundlePtr>([&](auto resolve, auto reject) {
    PreloadAssetBundleWithDependenciesCo(assetbundleName, resolve, reject, retryCount);
  });
}

template <class T>
Routine AssetBundleBaseGameManager<T>::BackgroundDownloadAssetBundles(std::vector<std::string> assetbundles) {
  for (const std::string& name : assetbundles) {
    const std::string path = ResRoot() + name;
    Routine fetch = PreloadAssetBundleCoroutine(name, path, nullptr, nullptr, nullptr, false, 0, nullptr, false, false);
    co_await fetch;
    Downloader().QueueTask(path, fetch, false);
  }
}

template <class T>
void AssetBundleBaseGameManager<T>::RemoveAllBackgroundTask() {
  if (_downloader) _downloader->ClearAll();
}

template <class T>
Routine AssetBundleBaseGameManager<T>::LoadAssetBundleAsync(std::string assetbundlename, std::string subapp,
                                                            std::function<void(BundlePtr)> onFinished) {
  if (assetbundlename.empty() || !MainManifest) co_return onFinished(nullptr);
  if (BundlePtr cached = GetCachedAssetBundle(assetbundlename, "")) co_return onFinished(cached);
  const std::string pack = Common::ToLower(subapp);
  if (!Contains(Common::ToLower(assetbundlename), pack) || !Common::IsSafeName(assetbundlename)) {
    co_return onFinished(nullptr);
  }
  const std::string uri =
      (Settings().IsNeedHotFix ? Common::PATH() : Common::INITIAL_PATH()) + "/" + pack + "/" + assetbundlename;
  const uint32_t crc = ResourcesManifest ? ResourcesManifest->GetAssetBundleCrc(uri.substr(uri.rfind('/') + 1)) : 0;
  const auto request = SendRequest(uri);
  co_await *request;
  BundlePtr bundle = AssetBundle::LoadFromRequest(*request, crc);
  if (bundle) bundle->SetName(assetbundlename);
  onFinished(bundle);
}

template <class T>
void AssetBundleBaseGameManager<T>::DisposeAssetBundle(const std::string& assetbundleName, bool unloadAllAssets) {
  if (const BundlePtr bundle = GetCachedAssetBundle(assetbundleName, "")) {
    bundle->Unload(unloadAllAssets);
    sceneAssetBundleDic.erase(assetbundleName);
  }
}

template <class T>
void AssetBundleBaseGameManager<T>::DisposeAssetBundle(const BundlePtr& assetBundle, bool unloadAllAssets) {
  if (!assetBundle) return;
  sceneAssetBundleDic.erase(assetBundle->name());
  assetBundle->Unload(unloadAllAssets);
}

template <class T>
bool AssetBundleBaseGameManager<T>::CheckAssetBundleIsEmbedded(const std::string& assetbundle) const {
  const auto* record = ResourcesManifest ? ResourcesManifest->Find(assetbundle) : nullptr;
  return record && record->IsEmbeded;
}

template <class T>
bool AssetBundleBaseGameManager<T>::HasAsset(std::string asset) {
  if (!IsReady() || GamePackName.empty()) return false;
  asset = Common::ToLower(std::move(asset));
  const auto names = FindAllAssetBundleNameByAsset(asset);
  const std::string pack = Common::ToLower(GamePackName);
  return names && std::any_of(names->begin(), names->end(), [&](const auto& name) { return Contains(name, pack); });
}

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
  const auto name = FindAssetBundleNameByScene(scene_name);
  return name && !name->empty();
}

template <class T>
std::optional<std::vector<std::string>> AssetBundleBaseGameManager<T>::FindAllAssetNames(
    const std::string& assetbundlename) {
  const BundlePtr bundle = LoadAssetBundle(assetbundlename);
  return bundle ? std::optional(bundle->GetAllAssetNames()) : std::nullopt;
}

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
  for (std::string asset : package->AssetList) {
    if (const auto bundles = FindAllAssetBundleNameByAsset(asset); bundles && !bundles->empty()) add(bundles->front());
  }
  for (const char* scene : {"Game002_TestScene", "Game001_TestScene"}) {
    if (const auto bundle = FindAssetBundleNameByScene(scene)) add(*bundle);
  }
  return names.empty() ? std::nullopt : std::optional(names);
}

template <class T>
bool AssetBundleBaseGameManager<T>::CheckIsSceneReady(const std::string& sceneName) {
  const auto bundle = FindAssetBundleNameByScene(sceneName);
  if (!bundle || bundle->empty()) return false;
  if (LoadAssetBundleAndDependencies(*bundle, false)) return true;
  Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", *bundle);
  return false;
}

template <class T>
std::shared_ptr<SceneOperation> AssetBundleBaseGameManager<T>::LoadSceneAsync(const std::string& scene_name,
                                                                              LoadMode mode) {
  if (!IsReady()) return nullptr;
  try {
    Scenes::OnLoaded.Remove(this, &AssetBundleBaseGameManager::OnSceneLoaded);
    const auto bundleName = FindAssetBundleNameByScene(scene_name);
    if (!bundleName || bundleName->empty()) return nullptr;
    const BundlePtr bundle = LoadAssetBundleAndDependencies(*bundleName, true);
    if (!bundle) {
      Log::Warning("AssetBundleManager.LoadScene() - Can't Load AssetBundle({})", *bundleName);
      return nullptr;
    }
    currentSceneAssetBundle = bundle;
    auto operation = Scenes::LoadAsync(scene_name, mode);
    Scenes::OnLoaded.Add(this, &AssetBundleBaseGameManager::OnSceneLoaded);
    return operation;
  } catch (const std::exception& failure) {
    Log::Error("AssetBundleManager.LoadAsset is falid!\n{}", failure.what());
    return nullptr;
  }
}

template <class T>
void AssetBundleBaseGameManager<T>::OnSceneLoaded(Scene&, LoadMode) {
  if (AssetBundle::IsLive(currentSceneAssetBundle)) DisposeAssetBundle(currentSceneAssetBundle, false);
}

template class AssetBundleBaseGameManager<AssetBundleManager>;
template class AssetBundleBaseGameManager<AssetBundleSubGameManager>;

}  // namespace packs
