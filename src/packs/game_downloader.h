#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "baselib/download/url_verifier.h"
#include "baselib/download/web_request_download.h"
#include "packs/asset_bundle_downloader.h"
#include "packs/common.h"
#include "packs/em_error_code.h"

namespace packs {

class ResourcesManifest;

/// Brings one installed pack up to the version on a content server: fetches the new description files into the
/// pack's cache folder, deletes the bundles that the new version dropped, fetches new and changed ones straight into
/// the live pack, then installs the description files and clears the cache. What a failed update had fetched is
/// remembered in the cache's "DownloadCache.cfg", so that the next attempt skips it. The other mode only measures
/// how many bytes an update would fetch.
///
/// It needs the download-URL hook of Common, which the host installs.
class GameDownloader final : public Component {
 public:
  enum class emState {
    None,
    VerifyURL,
    DownloadManifeset,
    DownloadAssetBundle,
    CopyCacheFile,
    Dispose,
    Completed,
    Failed,
    Cancel,
    Abort,
    Max,
  };

  using Callback = std::function<void(GameDownloader&)>;
  using ErrorCallback = std::function<void(GameDownloader&, emErrorCode, const std::string&)>;

  /// One worker at a time.
  static constexpr int CONCURRENCE_DOWNLOAD_NUMBER = 1;

  /// Refused while a run is going on.
  bool StartDownload(std::vector<std::string> url_group, const std::string& gamePackName);
  bool StartCheckDownloadSize(std::vector<std::string> url_group, const std::string& gamePackName);
  void CancelDownload();
  void AbortDownload();
  void Reset();

  /// Fills both lists: what to fetch and what to delete, going from the old version to the new.
  void CompareAssetBundleDifference(std::vector<std::string>& download_files, std::vector<std::string>& delete_files,
                                    const AssetBundleManifest* old_manifest, const AssetBundleManifest* new_manifest,
                                    const ResourcesManifest* old_resources_manifest,
                                    const ResourcesManifest* new_resources_manifest) const;

  float CurrentStateProgress() const;
  float CurrentProgress() const;
  bool IsFailed() const { return ErrorCode != emErrorCode::None; }
  const AssetBundleDownloader* BundleDownloader() const { return ab_download_.get(); }

  Callback OnUpdate;
  Callback OnDone;
  ErrorCallback OnError;

  bool IsDone = false;
  bool IsDownload = false;
  emErrorCode ErrorCode = emErrorCode::None;
  emState CurrentState = emState::None;
  float CurrentStateCompleteValue = 0;
  float CurrentStateTotalValue = 0;
  std::string GamePackName;
  int64_t TotalSize = 0;
  std::string DOWNLOADCACHE_FILE_PATH;

 private:
  void Created() override { Reset(); }
  void Destroyed() override;

  bool Begin(std::vector<std::string> url_group, const std::string& gamePackName);
  void Stop(emState state, bool isAbort);
  void Error(emErrorCode ec, const std::string& message = "");
  void Progress(float complete, float total);
  void SetState(emState state);
  void Raise(const Callback& callback);
  std::string PackFolder() const;
  std::string CacheFolder() const;

  Routine UpdateRoutine();
  Routine CheckSizeRoutine();
  void End();
  Routine VerifyURL();
  Routine DownloadManifeset();
  Routine DownloadAssetBundle();
  Routine CopyCacheFile();
  Routine DisposeStep();
  void GetTotalUpdateSize();
  void SaveDownloadCacheData();
  /// Every bundle of the new version to fetch, and those to delete. False after an error.
  bool FilesToUpdate(std::vector<std::string>& download_files, std::vector<std::string>& delete_files,
                     std::shared_ptr<ResourcesManifest>& new_resources_manifest);

  std::vector<std::string> url_group_;
  std::string current_url_;
  std::unique_ptr<baselib::URLVerifier> verifier_;
  /// Shared with the step that polls it, which a new run's start must not leave without its pool.
  std::shared_ptr<AssetBundleDownloader> ab_download_;
  std::unique_ptr<baselib::WebRequestDownload> file_download_;
};

}  // namespace packs
