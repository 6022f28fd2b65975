#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "baselib/download/web_request_download.h"
#include "packs/common.h"
#include "packs/em_error_code.h"
#include "packs/resources_manifest_raw_data.h"

namespace packs {

class ResourcesManifest;

/// Fetches a list of bundles into a folder with a few resumable downloads at a time. A bundle that the server keeps
/// compressed is fetched under its compressed name and unpacked on arrival. A failed bundle is not tried again.
///
/// The downloads call back on their own threads, holding their own locks; those callbacks then take this pool's lock.
/// So nothing here calls into a download while holding the pool's lock, and the main thread polls IsDone, ErrorCode,
/// CompletedSize and TotalSize without it.
class AssetBundleDownloader {
 public:
  /// Runs at most `limit` downloads, and holds the HTTP client to as many connections with any one host.
  AssetBundleDownloader(std::string url, int limit);
  /// Ends the downloads without calling back; what they received stays for the next attempt.
  ~AssetBundleDownloader();

  /// Ends whatever runs first. Without a manifest it is done at once, with ParameterError.
  bool Start(const std::string& root, std::vector<std::string> assetbundles,
             std::shared_ptr<const ResourcesManifest> resources_manifest);
  void Abort();
  void Cancel();

  const std::string& URL() const { return m_url; }
  std::string Root() const;
  /// No bundle is pending. Set after ErrorCode, so a reader that sees it also sees the failure.
  bool IsDone() const { return m_isDone; }
  emErrorCode ErrorCode() const { return m_errorCode; }
  int64_t CompletedSize() const { return m_completedSize; }
  int64_t TotalSize() const { return m_totalSize; }
  std::vector<std::string> ImcompleteDownloads() const;
  std::vector<std::string> CompleteDownloads() const;
  std::vector<std::string> FailedDownloads() const;

  /// Whether a bundle's file has the size and CRC that its manifest states (a 0 states nothing); logs it if not.
  static bool MatchesManifest(const std::filesystem::path& file, const ResourcesManifestRawData::AssetBundle& bundle);

 private:
  using Lock = std::unique_lock<std::mutex>;

  struct Worker {
    std::unique_ptr<baselib::WebRequestDownload> download;
    /// The bundle that it was last given, and the file fetched for it: the same, or its compressed form.
    std::string name;
    std::string file;
    /// Given a file whose end has not been taken in yet.
    bool isBusy = false;
  };
  struct Launch {
    baselib::WebRequestDownload* download;
    /// Taken under the lock: a new Start may change the pool's root meanwhile.
    std::string root;
    std::string file;
    int64_t size;
  };

  /// Under the lock.
  void UpdateState();
  /// Picks what to start under the lock, and starts it after, so that no download's lock is taken inside this one's.
  /// The download that calls back counts as free, as it has ended.
  void DownloadAll(Lock& lock, const baselib::WebRequestDownload* caller = nullptr);
  enum class Pick { Started, Skipped, NoWorker };
  Pick Download(const std::string& name, const baselib::WebRequestDownload* caller, std::vector<Launch>& launches);
  Worker* WorkerOf(const baselib::WebRequestDownload& download);
  void OnProgress(baselib::WebRequestDownload& download, int64_t bytes);
  void OnError(baselib::WebRequestDownload& download);
  void Succeed(const Worker& worker);
  std::vector<baselib::WebRequestDownload*> StopAll();

  const std::string m_url;
  const int m_limit;
  std::atomic<bool> m_isDone = false;
  std::atomic<emErrorCode> m_errorCode = emErrorCode::None;
  std::atomic<int64_t> m_completedSize = 0;
  std::atomic<int64_t> m_totalSize = 0;

  mutable std::mutex m_lock;
  std::string m_root;
  std::vector<std::string> m_imcompleteDownloads;
  std::vector<std::string> m_completeDownloads;
  std::vector<std::string> m_failedDownloads;
  std::shared_ptr<const ResourcesManifest> m_resourcesManifest;
  std::vector<std::unique_ptr<Worker>> m_downloads;
  /// After Abort or Cancel, a failure starts nothing more.
  bool m_isStopping = false;
  /// Callers between picking their downloads and starting them, outside the lock. The end waits for them, as they
  /// may start another worker's download.
  int m_launching = 0;
  std::condition_variable m_launched;
};

}  // namespace packs
