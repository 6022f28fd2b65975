/*
 * Passes actions and routines on to one CoroutineRunner, which the constructor creates on an
 * object that is kept across scene loads.
 */
#include "baselib/routines/coroutine_manager.h"

namespace baselib {

CoroutineManager::CoroutineManager() : m_hoster(Object::Create("CoroutineRunner").AddComponent<CoroutineRunner>()) {
  m_hoster->Owner().KeepAcrossLoads();
}

void CoroutineManager::DoActionWithDelay(std::vector<Callback> actionList, float delay) {
  DoAction(CoroutineRunner::ActionOneByOneWithDelay(std::move(actionList), delay));
}

void CoroutineManager::QueueAction(const std::string& taskName, Callback action) {
  m_hoster->AddActionToQueue(taskName, std::move(action));
}

void CoroutineManager::Dispose() {
  // The other methods use the host unchecked, so they must not be called after this.
  if (m_hoster) m_hoster->Destroy();
}

}  // namespace baselib
