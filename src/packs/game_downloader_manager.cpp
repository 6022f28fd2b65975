#include "packs/game_downloader_manager.h"

namespace packs {

bool GameDownloaderManager::TaskInfo::Start() const {
  // A downloader that has gone meanwhile counts as done.
  if (!downloader || downloader->IsDone) return false;
  // A request queued behind another for the same pack: that run ends first, or two runs would fetch into the same
  // files.
  if (downloader->CurrentState != GameDownloader::emState::None) downloader->CancelDownload();
  downloader->Reset();
  return isCheckDownloadSize ? downloader->StartCheckDownloadSize(url_group, gamePackName)
                             : downloader->StartDownload(url_group, gamePackName);
}

void GameDownloaderManager::AddTask(std::vector<std::string> url_group, const std::string& gamePackName,
                                    bool isCheckDownloadSize) {
  if (!isRunning) {
    isRunning = true;
    StartRoutine(CheckingLoop());
  }
  const Ref<GameDownloader> downloader = CreateDownloader(gamePackName);
  _taksQueue.push_back({std::move(url_group), gamePackName, isCheckDownloadSize, downloader});
}

Ref<GameDownloader> GameDownloaderManager::CreateDownloader(const std::string& gamePackName) {
  if (const Ref<GameDownloader> present = GetDownloader(gamePackName)) {
    present->CancelDownload();
    present->Reset();
    return present;
  }
  Object& object = Object::Create(gamePackName);
  object.SetParent(Owner());
  GameDownloader& downloader = object.AddComponent<GameDownloader>();
  downloader.OnUpdate = Bind(this, [this](GameDownloader& d) { OnUpdate.Raise(d); });
  downloader.OnDone = Bind(this, [this](GameDownloader& d) { OnDone.Raise(d); });
  downloader.OnError = Bind(
      this, [this](GameDownloader& d, emErrorCode ec, const std::string& message) { OnError.Raise(d, ec, message); });
  _downloaders[gamePackName] = &downloader;
  return &downloader;
}

Ref<GameDownloader> GameDownloaderManager::GetDownloader(const std::string& gamePackName) const {
  const auto found = _downloaders.find(gamePackName);
  return found == _downloaders.end() ? nullptr : found->second;
}

int GameDownloaderManager::DownloadingCount() const {
  return static_cast<int>(
      std::ranges::count_if(_downloaders, [](const auto& entry) { return entry.second && entry.second->IsDownload; }));
}

Routine GameDownloaderManager::CheckingLoop() {
  for (;;) {
    if (!isRunning) {
      co_await NextFrame();
      isRunning = false;
      co_return;
    }
    const int count = DownloadingCount();
    if (count <= MAX_WORKER - 1) {
      for (int i = 0; i < MAX_WORKER - count && !_taksQueue.empty(); ++i) {
        const TaskInfo task = std::move(_taksQueue.front());
        _taksQueue.pop_front();
        task.Start();
      }
    }
    co_await Seconds(1);
    for (auto entry = _downloaders.begin(); entry != _downloaders.end(); ++entry) {
      if (!entry->second || entry->second->IsDone) {
        if (entry->second) entry->second->Owner().Destroy();
        _downloaders.erase(entry);
        break;
      }
    }
    // Counted again: a run that was started in this very tick, and outlasted it, must still be removed when it ends.
    if (DownloadingCount() == 0 && _taksQueue.empty()) isRunning = false;
  }
}

void GameDownloaderManager::Dispose() {
  for (const auto& [pack, downloader] : _downloaders) {
    if (downloader) downloader->CancelDownload();
  }
}

void GameDownloaderManager::Destroyed() {
  BootMonoSingleton::Destroyed();
  Dispose();
}

}  // namespace packs
