#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "baselib/common.h"
#include "engine/net/web_request.h"

namespace baselib {

/// Hosts routines and serves named queues of actions, each one action a frame. It also makes common routines, for any
/// host to run; their waits are in game time.
class CoroutineRunner final : public Component {
 public:
  using Test = std::function<bool()>;

  /// The queue that is emptied every frame, of what its own actions add too.
  static constexpr const char* IMMEDIATE_TASK = "immediate";

  void AddActionToQueue(const std::string& taskName, Callback action);
  void AddActionToImmediate(Callback action) { AddActionToQueue(IMMEDIATE_TASK, std::move(action)); }
  void ClearQueue(const std::string& taskName);

  /// The first at once, then one a frame.
  static Routine ActionOneByOne(std::vector<Callback> actions);
  /// Waits after each, the last included.
  static Routine ActionOneByOneWithDelay(std::vector<Callback> actions, float delayTime);
  static Routine ActionAfterDelay(Callback action, float delayTime);
  template <class Function, class T>
  static Routine ActionAfterDelay(Function action, float delayTime, T para) {
    return ActionAfterDelay([action, para] { action(para); }, delayTime);
  }
  static Routine DelayBetweenActions(Callback a, float delayTime, Callback b);
  /// These wait before each test, and go on while it gives true.
  static Routine InfiniteDoOneAction(Test action, float interval);
  static Routine EveryFrameDoOneAction(Test action);
  /// Calls back when the request is done, also if it failed.
  static Routine WebLoader(std::string path, std::function<void(const WebRequest&)> onSucceed);

 private:
  struct Queue {
    std::string name;
    std::deque<Callback> actions;
  };

  void Update() override;
  Queue* FindQueue(const std::string& taskName);
  static void RunNext(Queue& queue);

  /// In the order they were made. A deque, so that an action that adds a queue does not move the one being served.
  std::deque<Queue> m_queuedActions;
};

}  // namespace baselib
