#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "baselib/singletons/boot_mono_singleton.h"
#include "packs/game_downloader.h"

namespace packs {

/// The one way to update packs: one downloader per pack, requests queued and run at most five at a time, and their
/// progress, ends and errors passed on as its own events. A finished downloader goes one tick after its end.
class GameDownloaderManager final : public baselib::BootMonoSingleton<GameDownloaderManager> {
 public:
  static constexpr int MAX_WORKER = 5;

  struct TaskInfo {
    /// False when the downloader has been stopped meanwhile, which drops the request.
    bool Start() const;

    std::vector<std::string> url_group;
    std::string gamePackName;
    bool isCheckDownloadSize = false;
    Ref<GameDownloader> downloader;
  };

  void StartDownload(std::vector<std::string> url_group, const std::string& gamePackName) {
    AddTask(std::move(url_group), gamePackName, false);
  }
  void StartDownload(const std::string& url, const std::string& gamePackName) {
    StartDownload(Group(url), gamePackName);
  }
  void StartCheckDownloadSize(std::vector<std::string> url_group, const std::string& gamePackName) {
    AddTask(std::move(url_group), gamePackName, true);
  }
  void StartCheckDownloadSize(const std::string& url, const std::string& gamePackName) {
    StartCheckDownloadSize(Group(url), gamePackName);
  }
  void AddTask(std::vector<std::string> url_group, const std::string& gamePackName, bool isCheckDownloadSize);

  /// A pack that has one has it stopped and reset.
  Ref<GameDownloader> CreateDownloader(const std::string& gamePackName);
  Ref<GameDownloader> GetDownloader(const std::string& gamePackName) const;
  void CancelDownload(const std::string& gamePackName) { CreateDownloader(gamePackName)->CancelDownload(); }
  void AbortDownload(const std::string& gamePackName) { CreateDownloader(gamePackName)->AbortDownload(); }
  void Reset(const std::string& gamePackName) { CreateDownloader(gamePackName)->Reset(); }
  int DownloadingCount() const;

  Event<GameDownloader&> OnUpdate;
  Event<GameDownloader&> OnDone;
  Event<GameDownloader&, emErrorCode, const std::string&> OnError;

 private:
  static std::vector<std::string> Group(const std::string& url) { return {url}; }
  Routine CheckingLoop();
  void Dispose() override;
  void Destroyed() override;

  std::map<std::string, Ref<GameDownloader>> _downloaders;
  std::deque<TaskInfo> _taksQueue;
  bool isRunning = false;
};

}  // namespace packs
