// The launch: bringing the live pack folder to the shipped version, then reading the two manifests.

#include <filesystem>

#include "baselib/files/file_helper.h"
#include "engine/base/application.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/storage/preferences.h"
#include "packs/asset_bundle_base_game_manager.h"
#include "packs/asset_bundle_base_game_manager_parts.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/built_in_resources.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using manager_parts::FolderOf;
using manager_parts::IsLocalFile;
using manager_parts::SendRequest;
using manager_parts::Settings;

}  // namespace

template <class T>
bool AssetBundleBaseGameManager<T>::LaunchAndWait() {
  if (WaitForLaunch()) return true;
  if (!IsLaunching) Launch();
  return false;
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

// Each part instantiates only the members that it defines; the class itself is instantiated once, beside its
// look-ups.
#define INSTANTIATE_THIS_PART(Manager)                                                      \
  template bool AssetBundleBaseGameManager<Manager>::LaunchAndWait();                       \
  template Routine AssetBundleBaseGameManager<Manager>::Preprocess(bool isSkipAssetBundle); \
  template bool AssetBundleBaseGameManager<Manager>::PreprocessFinished(                    \
      std::shared_ptr<packs::ResourcesManifest> current);                                   \
  template Routine AssetBundleBaseGameManager<Manager>::PreloadInitialFiles();              \
  template Routine AssetBundleBaseGameManager<Manager>::LoadMainManifest();                 \
  template Routine AssetBundleBaseGameManager<Manager>::LoadResourcesManifest();            \
  template Routine AssetBundleBaseGameManager<Manager>::CheckNetwork();                     \
  template void AssetBundleBaseGameManager<Manager>::Error(emErrorCode ec, const std::string& message);

INSTANTIATE_THIS_PART(AssetBundleManager)
INSTANTIATE_THIS_PART(AssetBundleSubGameManager)
#undef INSTANTIATE_THIS_PART

}  // namespace packs
