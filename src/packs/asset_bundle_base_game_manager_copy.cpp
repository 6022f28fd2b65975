// The copy of the shipped pack files into the live pack folder.

#include <filesystem>

#include "baselib/files/file_helper.h"
#include "engine/base/application.h"
#include "engine/storage/preferences.h"
#include "packs/asset_bundle_base_game_manager.h"
#include "packs/asset_bundle_base_game_manager_parts.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using manager_parts::FolderOf;
using manager_parts::Settings;

}  // namespace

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

// Each part instantiates only the members that it defines; the class itself is instantiated once, beside its
// look-ups.
#define INSTANTIATE_THIS_PART(Manager)                                                                   \
  template Routine AssetBundleBaseGameManager<Manager>::CopyInitialFile(std::string name,                \
                                                                        std::shared_ptr<bool> isFailed); \
  template Routine AssetBundleBaseGameManager<Manager>::CopyShippedFiles(                                \
      std::shared_ptr<packs::ResourcesManifest> current, bool isSkipAssetBundle);                        \
  template Routine AssetBundleBaseGameManager<Manager>::CopyAllInitialFiles(                             \
      std::shared_ptr<packs::ResourcesManifest> current, bool isSkipAssetBundle);

INSTANTIATE_THIS_PART(AssetBundleManager)
INSTANTIATE_THIS_PART(AssetBundleSubGameManager)
#undef INSTANTIATE_THIS_PART

}  // namespace packs
