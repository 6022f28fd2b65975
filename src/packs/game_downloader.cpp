#include "packs/game_downloader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "baselib/helpers/extensions.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/download_cache.h"
#include "packs/resources_manifest.h"

namespace packs {

namespace fs = std::filesystem;
using baselib::WebRequestDownload;

namespace {

constexpr const char* RESOURCES_MANIFEST = "ResourcesManifest.cfg";
constexpr const char* MAIN_MANIFEST = "AssetBundle";

bool IsPresent(const std::string& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::string HashOf(const AssetBundleManifest& manifest, const std::string& name) {
  return manifest.GetAssetBundleHash(name).ToString();
}

}  // namespace

bool GameDownloader::StartDownload(std::vector<std::string> url_group, const std::string& gamePackName) {
  if (!Begin(std::move(url_group), gamePackName)) return false;
  IsDownload = true;
  StartRoutine(UpdateRoutine());
  return true;
}

bool GameDownloader::StartCheckDownloadSize(std::vector<std::string> url_group, const std::string& gamePackName) {
  if (!Begin(std::move(url_group), gamePackName)) return false;
  StartRoutine(CheckSizeRoutine());
  return true;
}

bool GameDownloader::Begin(std::vector<std::string> url_group, const std::string& gamePackName) {
  if (!IsDone && CurrentState != emState::None) return false;
  Reset();
  // The last run's bundles are not this run's: a run that fails before its own must not remember them.
  ab_download_.reset();
  url_group_ = std::move(url_group);
  GamePackName = gamePackName;
  DOWNLOADCACHE_FILE_PATH = CacheFolder() + "/DownloadCache.cfg";
  return true;
}

void GameDownloader::Reset() {
  IsDone = false;
  IsDownload = false;
  CurrentStateCompleteValue = 0;
  CurrentStateTotalValue = 0;
  ErrorCode = emErrorCode::None;
  CurrentState = emState::None;
  current_url_.clear();
}

void GameDownloader::CancelDownload() { Stop(emState::Cancel, false); }

void GameDownloader::AbortDownload() { Stop(emState::Abort, true); }

void GameDownloader::Stop(emState state, bool isAbort) {
  StopAllRoutines();
  if (verifier_) verifier_->Abort();
  // Nothing waits for the description file any more; a stopped run must not go on writing into the cache.
  if (file_download_) isAbort ? file_download_->Abort() : file_download_->Cancel();
  if (ab_download_) isAbort ? ab_download_->Abort() : ab_download_->Cancel();
  CurrentState = state;
  Raise(OnUpdate);
  IsDone = true;
  Raise(OnDone);
}

void GameDownloader::Destroyed() {
  if (ab_download_) ab_download_->Abort();
  if (file_download_) file_download_->Abort();
}

float GameDownloader::CurrentStateProgress() const {
  if (std::fabs(CurrentStateTotalValue) < std::numeric_limits<float>::epsilon()) return 0;
  return CurrentStateCompleteValue / CurrentStateTotalValue;
}

float GameDownloader::CurrentProgress() const {
  switch (CurrentState) {
    case emState::DownloadAssetBundle:
      return 0.8f * CurrentStateProgress();
    // A step that has not set its own progress yet has a total of 0, which must not give NaN.
    case emState::CopyCacheFile:
      return 0.8f + 0.1f * CurrentStateProgress();
    case emState::Dispose:
      return 0.9f + 0.05f * CurrentStateProgress();
    case emState::Completed:
      return 1;
    default:
      if (static_cast<int>(CurrentState) > static_cast<int>(emState::Max))
        throw std::out_of_range("GameDownloader state out of range");
      return 0;
  }
}

void GameDownloader::Error(emErrorCode ec, const std::string& message) {
  ErrorCode = ec;
  Log::Error("{}", Described(ec, message));
  if (OnError) OnError(*this, ec, message);
}

void GameDownloader::Progress(float complete, float total) {
  CurrentStateCompleteValue = complete;
  CurrentStateTotalValue = total;
}

void GameDownloader::SetState(emState state) {
  CurrentState = state;
  // A new step has done nothing yet: the last step's figures would read as this one's, and the whole run's progress
  // would jump ahead and back.
  Progress(0, 0);
  Raise(OnUpdate);
}

void GameDownloader::Raise(const Callback& callback) {
  if (callback) callback(*this);
}

std::string GameDownloader::PackFolder() const { return Common::PATH() + "/" + Common::ToLower(GamePackName); }

std::string GameDownloader::CacheFolder() const { return Common::CACHE_PATH() + "/" + Common::ToLower(GamePackName); }

Routine GameDownloader::UpdateRoutine() {
  SetState(emState::VerifyURL);
  co_await VerifyURL();
  SetState(emState::DownloadManifeset);
  co_await DownloadManifeset();
  SetState(emState::DownloadAssetBundle);
  co_await DownloadAssetBundle();
  SetState(emState::CopyCacheFile);
  co_await CopyCacheFile();
  SetState(emState::Dispose);
  co_await DisposeStep();
  End();
}

Routine GameDownloader::CheckSizeRoutine() {
  SetState(emState::VerifyURL);
  co_await VerifyURL();
  SetState(emState::DownloadManifeset);
  co_await DownloadManifeset();
  GetTotalUpdateSize();
  SetState(emState::Dispose);
  co_await DisposeStep();
  End();
}

void GameDownloader::End() {
  CurrentState = IsFailed() ? emState::Failed : emState::Completed;
  Raise(OnUpdate);
  IsDone = true;
  Raise(OnDone);
}

Routine GameDownloader::VerifyURL() {
  if (IsFailed()) co_return;
  Progress(0, 1);
  if (!Common::GetAssetBundleDownloadURLBySubGameFunc) {
    ErrorCode = emErrorCode::PreprocessError;
    co_return;
  }
  for (std::string& url : url_group_) url = Common::GetAssetBundleDownloadURLBySubGameFunc(url, GamePackName);
  verifier_ = std::make_unique<baselib::URLVerifier>(url_group_);
  verifier_->Start();
  while (!verifier_->IsDone()) co_await NextFrame();
  current_url_ = verifier_->URL();
  if (current_url_.empty()) co_return Error(emErrorCode::InvalidURL, "Empty URL");
  Progress(1, 1);
}

Routine GameDownloader::DownloadManifeset() {
  if (IsFailed()) co_return;
  const std::string files[] = {RESOURCES_MANIFEST, MAIN_MANIFEST};
  for (int i = 0; i < 2; ++i) {
    file_download_ = std::make_unique<WebRequestDownload>(current_url_);
    file_download_->Start(CacheFolder(), files[i]);
    co_await file_download_->WaitForWebRequestDownload();
    if (file_download_->ErrorCode() != WebRequestDownload::ErrorCodeEnum::None) {
      co_return Error(emErrorCode::DownloadMainConfigFileFailed, current_url_ + files[i] + " download failed!");
    }
    Progress(static_cast<float>(i), 2);
  }
}

bool GameDownloader::FilesToUpdate(std::vector<std::string>& download_files, std::vector<std::string>& delete_files,
                                   std::shared_ptr<ResourcesManifest>& new_resources_manifest) {
  const std::shared_ptr<ResourcesManifest> old_resources_manifest = Common::LoadResourcesManifest(GamePackName);
  new_resources_manifest = ResourcesManifest::Load(Common::GetCacheFileFullName(RESOURCES_MANIFEST, GamePackName));
  if (!new_resources_manifest) {
    Error(emErrorCode::LoadNewResourcesManiFestFailed, "Can't load new verion ResourcesManifest!");
    return false;
  }
  const std::shared_ptr<AssetBundleManifest> old_manifest = Common::LoadMainManifest(GamePackName);
  const std::shared_ptr<AssetBundleManifest> new_manifest =
      Common::LoadMainManifestByPath(Common::GetCacheFileFullName(MAIN_MANIFEST, GamePackName));
  if (!new_manifest) {
    Error(emErrorCode::LoadNewMainManifestFailed, "Can't find new version MainManifest!");
    return false;
  }
  if (old_resources_manifest && old_manifest) {
    CompareAssetBundleDifference(download_files, delete_files, old_manifest.get(), new_manifest.get(),
                                 old_resources_manifest.get(), new_resources_manifest.get());
  } else {
    // A fresh pack: everything that the cache folder does not hold.
    for (const std::string& name : new_manifest->GetAllAssetBundles()) {
      if (!IsPresent(Common::GetCacheFileFullName(name, GamePackName))) download_files.push_back(name);
    }
  }
  return true;
}

void GameDownloader::CompareAssetBundleDifference(std::vector<std::string>& download_files,
                                                  std::vector<std::string>& delete_files,
                                                  const AssetBundleManifest* old_manifest,
                                                  const AssetBundleManifest* new_manifest,
                                                  const ResourcesManifest* old_resources_manifest,
                                                  const ResourcesManifest* new_resources_manifest) const {
  download_files.clear();
  delete_files.clear();
  if (!old_manifest || !new_manifest || !new_resources_manifest) return;

  // In the order first met, so that the lists keep the manifests' order.
  std::vector<std::pair<std::string, int>> masks;
  const auto mark = [&](const std::string& name, int bit) {
    const auto found = std::ranges::find(masks, name, &std::pair<std::string, int>::first);
    if (found == masks.end()) {
      masks.emplace_back(name, bit);
    } else {
      found->second |= bit;
    }
  };
  for (const std::string& name : old_manifest->GetAllAssetBundles()) mark(name, 1);
  for (const std::string& name : new_manifest->GetAllAssetBundles()) mark(name, 2);
  if (old_resources_manifest && old_resources_manifest->RawData) {
    for (const auto& [name, bundle] : old_resources_manifest->RawData->AssetBundles) mark(name, 4);
  }
  if (new_resources_manifest->RawData) {
    for (const auto& [name, bundle] : new_resources_manifest->RawData->AssetBundles) mark(name, 8);
  }

  std::vector<std::string> added;
  std::vector<std::string> compared;
  for (const auto& [name, mask] : masks) {
    if ((mask & 8) && !(mask & 4)) {
      added.push_back(name);
    } else if ((mask & 1) && (mask & 2)) {
      compared.push_back(name);
    } else if (mask & 1) {
      delete_files.push_back(name);
    }
  }
  download_files = added;
  for (const std::string& name : compared) {
    // A bundle that is not on the device is fetched when it is first needed.
    if (IsPresent(Common::GetFileFullName(name, GamePackName)) &&
        HashOf(*old_manifest, name) != HashOf(*new_manifest, name)) {
      download_files.push_back(name);
    }
  }

  DownloadCache cache;
  if (!cache.Load(DOWNLOADCACHE_FILE_PATH) || !cache.HasData()) return;
  for (const auto& [name, entry] : cache.Data.AssetBundles) {
    if (IsPresent(Common::GetFileFullName(name, GamePackName)) && !entry.Hash.empty() &&
        entry.Hash == HashOf(*new_manifest, name)) {
      std::erase(download_files, name);
    }
  }
}

Routine GameDownloader::DownloadAssetBundle() {
  if (IsFailed()) co_return;
  Progress(0, 0);
  if (GamePackName.empty()) co_return Error(emErrorCode::InvalidPackageName);

  std::vector<std::string> download_files;
  std::vector<std::string> delete_files;
  std::shared_ptr<ResourcesManifest> new_resources_manifest;
  if (!FilesToUpdate(download_files, delete_files, new_resources_manifest)) co_return;

  for (const std::string& name : delete_files) {
    if (!Common::IsSafeName(name)) continue;
    const std::string file = Common::GetFileFullName(name, GamePackName);
    if (!IsPresent(file)) continue;
    std::error_code failure;
    if (!fs::remove(file, failure) && failure) Log::Error("Could not delete {}: {}", file, failure.message());
    co_await NextFrame();
  }
  // The main app's bundles are only updated with the main app.
  if (Common::ToLower(GamePackName) != "mainapp") {
    std::erase_if(download_files, [](const std::string& name) { return name.find("mainapp") != std::string::npos; });
  }
  if (download_files.empty()) {
    Log::Info("local files are right, no need to download again");
    co_return;
  }

  Log::Info("--> download_files count: {}", download_files.size());
  const auto pool = std::make_shared<AssetBundleDownloader>(current_url_, CONCURRENCE_DOWNLOAD_NUMBER);
  ab_download_ = pool;
  pool->Start(PackFolder(), std::move(download_files), new_resources_manifest);
  for (;;) {
    Progress(static_cast<float>(pool->CompletedSize()), static_cast<float>(pool->TotalSize()));
    Raise(OnUpdate);
    if (pool->IsDone()) break;
    co_await NextFrame();
  }
  if (pool->ErrorCode() != emErrorCode::None) Error(emErrorCode::DownloadAssetBundleFailed, pool->URL() + " failed!");
}

Routine GameDownloader::CopyCacheFile() {
  if (IsFailed()) co_return;
  const std::string files[] = {RESOURCES_MANIFEST, MAIN_MANIFEST};
  for (int i = 0; i < 2; ++i) {
    Progress(static_cast<float>(i), 2);
    Raise(OnUpdate);
    const std::string source = Common::GetCacheFileFullName(files[i], GamePackName);
    const std::string target = Common::GetFileFullName(files[i], GamePackName);
    Log::Info("<color=blue>COPY:</color>\n{}\n=>\n{}", source, target);
    std::string failure;
    try {
      co_await Common::StartCopyFile(source, target);
      std::error_code unreadable;
      if (!IsPresent(source) || !IsPresent(target) || fs::file_size(source) != fs::file_size(target, unreadable))
        failure = "the copy is not in place";
    } catch (const std::exception& thrown) {
      failure = thrown.what();
    }
    // Else the clean-up would delete the cache, and the run would end as if the pack were installed.
    if (!failure.empty()) {
      co_return Error(emErrorCode::DownloadMainConfigFileFailed, "Could not install " + files[i] + ": " + failure);
    }
  }
}

Routine GameDownloader::DisposeStep() {
  Progress(0, 1);
  if (IsFailed()) {
    Log::Info("Cache content as Download Errors Happened:{}", NameOf(ErrorCode));
    SaveDownloadCacheData();
  } else {
    std::error_code ignored;
    if (fs::is_directory(CacheFolder(), ignored)) baselib::Extensions::DeleteDirectory(CacheFolder());
    AssetBundleSubGameManager::Instance()->Startup();
  }
  Progress(1, 1);
  co_await NextFrame();
}

void GameDownloader::SaveDownloadCacheData() {
  // A run that failed before its bundles has nothing to remember.
  if (static_cast<int>(CurrentState) < static_cast<int>(emState::DownloadAssetBundle) || !ab_download_) return;
  std::error_code ignored;
  if (!fs::is_directory(CacheFolder(), ignored)) return;
  const std::shared_ptr<AssetBundleManifest> new_manifest =
      Common::LoadMainManifestByPath(Common::GetCacheFileFullName(MAIN_MANIFEST, GamePackName));
  if (!new_manifest) return;

  DownloadCache cache;
  cache.Load(DOWNLOADCACHE_FILE_PATH);
  auto& entries = cache.Data.AssetBundles;
  for (const std::string& name : ab_download_->CompleteDownloads()) {
    const Hash128 hash = new_manifest->GetAssetBundleHash(name);
    if (!hash.IsValid() ||
        std::ranges::find(entries, name, &std::pair<std::string, DownloadCacheData::AssetBundle>::first) !=
            entries.end())
      continue;
    Log::Info("{} - Cache Add:{}", entries.size(), name);
    entries.emplace_back(name, DownloadCacheData::AssetBundle{name, hash.ToString()});
  }
  if (cache.HasData()) cache.Save(DOWNLOADCACHE_FILE_PATH);
}

void GameDownloader::GetTotalUpdateSize() {
  if (IsFailed()) return;
  Progress(0, 0);
  std::vector<std::string> download_files;
  std::vector<std::string> delete_files;
  std::shared_ptr<ResourcesManifest> new_resources_manifest;
  if (!FilesToUpdate(download_files, delete_files, new_resources_manifest)) return;
  int64_t total = 0;
  for (const std::string& name : download_files) {
    if (const auto* bundle = new_resources_manifest->Find(name))
      total += bundle->IsCompress ? bundle->CompressSize : bundle->Size;
  }
  TotalSize = total;
  Log::Info("GetTotalDownloadSize:{}", total);
}

}  // namespace packs
