#pragma once

#include "baselib/routines/coroutine_runner.h"
#include "baselib/singletons/plain_singleton.h"

namespace baselib {

/// Lets plain objects run routines and queue actions, on a host that outlives scenes.
class CoroutineManager final : public PlainSingleton<CoroutineManager> {
 public:
  CoroutineManager();

  void DoAction(std::vector<Callback> actionList) { DoAction(CoroutineRunner::ActionOneByOne(std::move(actionList))); }
  void DoActionWithDelay(std::vector<Callback> actionList, float delay);
  void DoAction(Routine routine) { m_hoster->StartRoutine(std::move(routine)); }

  void QueueAction(const std::string& taskName, Callback action);
  void ImmediateAction(Callback action) { m_hoster->AddActionToImmediate(std::move(action)); }
  void ClearQueue(const std::string& taskName) { m_hoster->ClearQueue(taskName); }

  /// Destroys the host component with its routines and queues; its object stays.
  void Dispose() override;

 private:
  Ref<CoroutineRunner> m_hoster;
};

}  // namespace baselib
