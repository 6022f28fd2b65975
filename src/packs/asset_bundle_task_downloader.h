#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "packs/common.h"

namespace packs {

/// A pack manager's register of bundle requests, so that one bundle is never asked for twice at once. The requests
/// that their owners do not send themselves wait on a stack, and run two at a time, the newest first.
class AssetBundleTaskDownloader {
 public:
  static constexpr int MAX_CONCURRENCE = 2;

  struct TaskInfo {
    /// Sent, and the send kept here.
    bool isStarted() const { return request && webRequestResult; }
    /// False without a request.
    bool isDone() const { return request && request->IsDone(); }
    std::shared_ptr<WebRequest> SendWebRequest();

    std::string path;
    /// Runs after the request has been sent.
    std::optional<Routine> task;
    std::shared_ptr<WebRequest> request;
    /// The owner sends the request itself.
    bool isStartImmediate = true;
    std::shared_ptr<WebRequest> webRequestResult;
  };
  using Task = std::shared_ptr<TaskInfo>;

  /// Never ends; start it once on `runner`, whose routines then run the deferred requests.
  Routine Run(Ref<Component> runner);

  /// A known path only takes the new routine and flag.
  void QueueTask(const std::string& path, std::optional<Routine> task, bool isStartImmediate);
  /// A key that has a request keeps it, and the new one is aborted.
  Task SetWebRequest(const std::string& pathOrUrl, std::shared_ptr<WebRequest> request, bool isStartImmediate);
  bool ContainsTask(const std::string& pathOrUrl) const;
  Task GetTask(const std::string& pathOrUrl) const;
  /// The record stays, without its request.
  void SetTaskIsDone(const std::string& pathOrUrl);
  /// Only for a record that runs or was sent by its owner, and still has its request; a deferred one stays.
  void RemoveTask(const std::string& pathOrUrl);
  void ClearAll();

  /// The running deferred requests.
  int Count() const { return static_cast<int>(m_runningTask.size()); }

 private:
  Routine Runner(Task task);
  void DropRunning(const Task& task);

  Ref<Component> m_hoster;
  std::stack<Task> m_queuedTask;
  std::vector<Task> m_runningTask;
  std::map<std::string, Task> m_taskDic;
};

}  // namespace packs
