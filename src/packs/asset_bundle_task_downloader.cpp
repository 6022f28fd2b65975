#include "packs/asset_bundle_task_downloader.h"

#include <algorithm>

namespace packs {

std::shared_ptr<WebRequest> AssetBundleTaskDownloader::TaskInfo::SendWebRequest() {
  request->Send();
  webRequestResult = request;
  return webRequestResult;
}

Routine AssetBundleTaskDownloader::Run(Ref<Component> runner) {
  m_hoster = runner;
  // A run starts afresh after its host stopped every routine, the runners included: what they ran is taken up again,
  // or their places would stay taken for good.
  for (const Task& task : m_runningTask) m_queuedTask.push(task);
  m_runningTask.clear();
  for (;;) {
    if (static_cast<int>(m_runningTask.size()) < MAX_CONCURRENCE && !m_queuedTask.empty()) {
      const Task task = m_queuedTask.top();
      m_queuedTask.pop();
      if (task->request && !task->isStartImmediate) {
        m_runningTask.push_back(task);
        if (m_hoster) m_hoster->StartRoutine(Runner(task));
      }
    }
    co_await NextFrame();
  }
}

Routine AssetBundleTaskDownloader::Runner(Task task) {
  if (!task->isStartImmediate && task->request) {
    // One taken up again may have been sent already: its answer is still awaited, not asked for twice.
    const std::shared_ptr<WebRequest> sent = task->isStarted() ? task->webRequestResult : task->SendWebRequest();
    co_await Until([sent] { return sent->IsDone(); });
  }
  if (task->task) {
    co_await *task->task;
  } else {
    co_await NextFrame();
  }
  DropRunning(task);
  if (const auto found = m_taskDic.find(task->path); found != m_taskDic.end() && found->second == task)
    m_taskDic.erase(found);
}

void AssetBundleTaskDownloader::QueueTask(const std::string& path, std::optional<Routine> task, bool isStartImmediate) {
  if (const auto found = m_taskDic.find(path); found != m_taskDic.end()) {
    found->second->isStartImmediate = isStartImmediate;
    found->second->task = std::move(task);
    return;
  }
  const auto record =
      std::make_shared<TaskInfo>(TaskInfo{.path = path, .task = std::move(task), .isStartImmediate = isStartImmediate});
  m_taskDic[path] = record;
  m_queuedTask.push(record);
}

AssetBundleTaskDownloader::Task AssetBundleTaskDownloader::SetWebRequest(const std::string& pathOrUrl,
                                                                         std::shared_ptr<WebRequest> request,
                                                                         bool isStartImmediate) {
  if (const auto found = m_taskDic.find(pathOrUrl); found != m_taskDic.end()) {
    const Task& task = found->second;
    task->isStartImmediate = isStartImmediate;
    if (task->request) {
      if (request && request != task->request) request->Abort();
    } else {
      task->request = std::move(request);
    }
    return task;
  }
  const auto task = std::make_shared<TaskInfo>(
      TaskInfo{.path = pathOrUrl, .request = std::move(request), .isStartImmediate = isStartImmediate});
  if (!isStartImmediate) m_queuedTask.push(task);
  m_taskDic[pathOrUrl] = task;
  return task;
}

bool AssetBundleTaskDownloader::ContainsTask(const std::string& pathOrUrl) const {
  const auto found = m_taskDic.find(pathOrUrl);
  return found != m_taskDic.end() && found->second->task && found->second->request;
}

AssetBundleTaskDownloader::Task AssetBundleTaskDownloader::GetTask(const std::string& pathOrUrl) const {
  const auto found = m_taskDic.find(pathOrUrl);
  if (found != m_taskDic.end()) return found->second;
  Log::Info("not contains task: {}", pathOrUrl);
  return nullptr;
}

void AssetBundleTaskDownloader::SetTaskIsDone(const std::string& pathOrUrl) {
  if (const auto found = m_taskDic.find(pathOrUrl); found != m_taskDic.end()) {
    found->second->request = nullptr;
    found->second->webRequestResult = nullptr;
  }
}

void AssetBundleTaskDownloader::RemoveTask(const std::string& pathOrUrl) {
  const auto found = m_taskDic.find(pathOrUrl);
  if (found == m_taskDic.end()) return;
  const Task task = found->second;
  const bool isRunning = std::ranges::find(m_runningTask, task) != m_runningTask.end();
  if (!(isRunning || task->isStartImmediate) || !task->request) return;
  if (!task->request->IsDone()) task->request->Abort();
  m_taskDic.erase(found);
  DropRunning(task);
}

void AssetBundleTaskDownloader::ClearAll() {
  for (const Task& task : m_runningTask) {
    if (task->request) task->request->Abort();
  }
  m_queuedTask = {};
  m_runningTask.clear();
  m_taskDic.clear();
}

void AssetBundleTaskDownloader::DropRunning(const Task& task) { std::erase(m_runningTask, task); }

}  // namespace packs
