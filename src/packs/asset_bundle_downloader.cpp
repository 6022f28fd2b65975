#include "packs/asset_bundle_downloader.h"

#include <algorithm>
#include <filesystem>

#include "baselib/packing/compress.h"
#include "engine/net/network.h"
#include "engine/storage/crypto/checksum.h"
#include "packs/common.h"
#include "packs/resources_manifest.h"

namespace packs {

namespace fs = std::filesystem;
using baselib::Compress;
using baselib::WebRequestDownload;
using Code = WebRequestDownload::ErrorCodeEnum;

AssetBundleDownloader::AssetBundleDownloader(std::string url, int limit) : m_url(std::move(url)), m_limit(limit) {
  Network::SetConnectionLimitPerHost(limit);
}

AssetBundleDownloader::~AssetBundleDownloader() {
  Lock lock(m_lock);
  m_isStopping = true;
  m_launched.wait(lock, [this] { return m_launching == 0; });
  std::vector<std::unique_ptr<Worker>> workers = std::move(m_downloads);
  lock.unlock();
  // A callback that runs meanwhile finds its download gone; each download waits for its own thread.
  workers.clear();
}

bool AssetBundleDownloader::Start(const std::string& root, std::vector<std::string> assetbundles,
                                  std::shared_ptr<const ResourcesManifest> resources_manifest) {
  Abort();
  Lock lock(m_lock);
  m_isStopping = false;
  if (!resources_manifest) {
    m_errorCode = emErrorCode::ParameterError;
    m_isDone = true;
    Log::Error("AssetBundleDownloader: Start -> resources_manifest is null");
    return false;
  }
  m_root = root;
  m_imcompleteDownloads = std::move(assetbundles);
  m_resourcesManifest = std::move(resources_manifest);
  m_completeDownloads.clear();
  m_failedDownloads.clear();
  m_errorCode = emErrorCode::None;
  m_completedSize = 0;
  int64_t total = 0;
  for (const std::string& name : m_imcompleteDownloads) {
    if (const auto* bundle = m_resourcesManifest->Find(name))
      total += bundle->IsCompress ? bundle->CompressSize : bundle->Size;
  }
  m_totalSize = total;
  Log::Info("Download AssetBundle Size:{}", total);
  UpdateState();
  DownloadAll(lock);
  return true;
}

void AssetBundleDownloader::Abort() {
  for (WebRequestDownload* download : StopAll()) download->Abort();
}

void AssetBundleDownloader::Cancel() {
  for (WebRequestDownload* download : StopAll()) download->Cancel();
}

std::vector<WebRequestDownload*> AssetBundleDownloader::StopAll() {
  const Lock lock(m_lock);
  m_isStopping = true;
  std::vector<WebRequestDownload*> downloads;
  for (const auto& worker : m_downloads) downloads.push_back(worker->download.get());
  return downloads;
}

std::string AssetBundleDownloader::Root() const {
  const Lock lock(m_lock);
  return m_root;
}

std::vector<std::string> AssetBundleDownloader::ImcompleteDownloads() const {
  const Lock lock(m_lock);
  return m_imcompleteDownloads;
}

std::vector<std::string> AssetBundleDownloader::CompleteDownloads() const {
  const Lock lock(m_lock);
  return m_completeDownloads;
}

std::vector<std::string> AssetBundleDownloader::FailedDownloads() const {
  const Lock lock(m_lock);
  return m_failedDownloads;
}

void AssetBundleDownloader::UpdateState() {
  if (!m_failedDownloads.empty()) {
    for (size_t i = 0; i < m_failedDownloads.size(); ++i) Log::Info("FAILED ==>{}  <= {}", m_failedDownloads[i], i);
    m_errorCode = emErrorCode::DownloadFailed;
  }
  // Last, for the main thread, which reads the error once it sees the end.
  m_isDone = m_imcompleteDownloads.empty();
}

void AssetBundleDownloader::DownloadAll(Lock& lock, const WebRequestDownload* caller) {
  std::vector<Launch> launches;
  if (!m_isStopping) {
    // A copy: a refused name leaves the list on the way.
    for (const std::string& name : std::vector(m_imcompleteDownloads)) {
      if (Download(name, caller, launches) == Pick::NoWorker) break;
    }
    if (!launches.empty() || m_imcompleteDownloads.empty()) UpdateState();
  }
  if (launches.empty()) return;
  ++m_launching;
  lock.unlock();
  for (const Launch& launch : launches) {
    launch.download->Start(
        launch.root, launch.file, launch.size,
        [this](WebRequestDownload& download, int64_t bytes, float, float) { OnProgress(download, bytes); },
        [this](WebRequestDownload& download) { OnError(download); });
  }
  lock.lock();
  if (--m_launching == 0) m_launched.notify_all();
}

AssetBundleDownloader::Pick AssetBundleDownloader::Download(const std::string& name, const WebRequestDownload* caller,
                                                            std::vector<Launch>& launches) {
  const auto* bundle = m_resourcesManifest->Find(name);
  if (!bundle || !Common::IsSafeName(name)) {
    Log::Warning("AssetBundleDownloader.Download - AssetBundleName is invalid. ->{}", name);
    // Else it would stay pending, and the pool would never end. An unsafe name counts as a failure.
    std::erase(m_imcompleteDownloads, name);
    if (bundle) m_failedDownloads.push_back(name);
    return Pick::Skipped;
  }
  const std::string file = bundle->IsCompress ? Compress::GetCompressFileName(name) : name;
  if (std::ranges::any_of(m_downloads, [&](const auto& worker) { return worker->isBusy && worker->file == file; }))
    return Pick::Skipped;

  Worker* idle = nullptr;
  for (const auto& worker : m_downloads) {
    if (!worker->isBusy && (worker->download->IsDone() || worker->download.get() == caller)) {
      idle = worker.get();
      if (worker->download.get() == caller) break;
    }
  }
  if (!idle && static_cast<int>(m_downloads.size()) < m_limit) {
    m_downloads.push_back(std::make_unique<Worker>(Worker{std::make_unique<WebRequestDownload>(m_url)}));
    idle = m_downloads.back().get();
  }
  if (!idle) return Pick::NoWorker;

  Log::Info("<color=green>FILE</color>:\n{0}{1} \n=>\n{2}/{1}", m_url, file, m_root);
  idle->name = name;
  idle->file = file;
  idle->isBusy = true;
  // The most that the file fetched may have: its manifest's word.
  launches.push_back({idle->download.get(), m_root, file, bundle->IsCompress ? bundle->CompressSize : bundle->Size});
  return Pick::Started;
}

AssetBundleDownloader::Worker* AssetBundleDownloader::WorkerOf(const WebRequestDownload& download) {
  const auto found =
      std::ranges::find_if(m_downloads, [&](const auto& worker) { return worker->download.get() == &download; });
  return found == m_downloads.end() ? nullptr : found->get();
}

void AssetBundleDownloader::OnProgress(WebRequestDownload& download, int64_t bytes) {
  Lock lock(m_lock);
  Worker* worker = WorkerOf(download);
  if (!worker) return;
  m_completedSize += bytes;
  if (download.IsDone() && download.ErrorCode() == Code::None && worker->isBusy) {
    worker->isBusy = false;
    Succeed(*worker);
    UpdateState();
    DownloadAll(lock, &download);
  } else {
    UpdateState();
  }
}

void AssetBundleDownloader::Succeed(const Worker& worker) {
  // By the name it was started for: one that holds the ending itself would not come back from the file's name.
  const std::string& name = worker.name;
  const std::string& file = worker.file;
  if (std::ranges::find(m_imcompleteDownloads, name) != m_imcompleteDownloads.end()) {
    std::erase(m_imcompleteDownloads, name);
    Log::Info("AssetBundleDownloader: Download Succeed ->{}  has {}", name, m_imcompleteDownloads.size());
  }
  const auto* bundle = m_resourcesManifest->Find(name);
  const fs::path target = fs::path(m_root) / name;
  std::error_code ignored;
  bool isInPlace = true;
  if (file != name) {
    const std::string packed = (fs::path(m_root) / file).string();
    isInPlace = Compress::DecompressFileLZMA(packed, target.string(), bundle->Size);
    fs::remove(packed, ignored);
  }
  // A bundle that would not unpack, or is not the one that its manifest describes, is not in place; nor may the
  // loader, which takes files without a check, find it.
  if (isInPlace && !MatchesManifest(target, *bundle)) {
    fs::remove(target, ignored);
    isInPlace = false;
  }
  (isInPlace ? m_completeDownloads : m_failedDownloads).push_back(name);
}

bool AssetBundleDownloader::MatchesManifest(const fs::path& file, const ResourcesManifestRawData::AssetBundle& bundle) {
  std::error_code error;
  const auto size = static_cast<int64_t>(fs::file_size(file, error));
  // Both fields may be left out of a record, and read as 0 then: a size or a CRC of 0 states nothing, as the asset
  // bundles read them. No bundle is empty, though, so nothing that unpacks to no bytes is one, whatever its record
  // says.
  bool isRight = !error && size > 0 && (bundle.Size == 0 || size == bundle.Size);
  if (isRight && bundle.Crc != 0) {
    try {
      isRight = Crc32OfFile(file) == bundle.Crc;
    } catch (const std::exception&) {
      isRight = false;
    }
  }
  if (!isRight) {
    Log::Error("AssetBundleDownloader: {} does not match its manifest: {} bytes where {} with CRC {:X} are listed",
               file.string(), error ? -1 : size, bundle.Size, bundle.Crc);
  }
  return isRight;
}

void AssetBundleDownloader::OnError(WebRequestDownload& download) {
  Lock lock(m_lock);
  Worker* worker = WorkerOf(download);
  if (!worker || !worker->isBusy) return;
  worker->isBusy = false;
  const std::string name = worker->name;
  if (std::ranges::find(m_imcompleteDownloads, name) != m_imcompleteDownloads.end()) {
    std::erase(m_imcompleteDownloads, name);
    Log::Info("AssetBundleDownloader: Download Failed ->{}{}  has {}", m_url, worker->file,
              m_imcompleteDownloads.size());
  }
  m_failedDownloads.push_back(name);
  Log::Error("FAILED:\n{}{}      <----{}", m_url, worker->file, EnumName(download.ErrorCode()));
  UpdateState();
  // The failed download is about to be done, and so free for the next bundle; a stopped pool starts nothing.
  const Code code = download.ErrorCode();
  if (code != Code::Cancel && code != Code::Abort) DownloadAll(lock, &download);
}

}  // namespace packs
