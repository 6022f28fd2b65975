#include "baselib/routines/coroutine_executor.h"

namespace baselib {

void CoroutineExecutor::Do(Routine routine, Callback callback) {
  m_doneCallback = std::move(callback);
  StartRoutine(WaitForDone(std::move(routine)));
}

Routine CoroutineExecutor::Await(Until isDone) { co_await isDone; }

Routine CoroutineExecutor::WaitForDone(Routine routine) {
  co_await routine;
  // A copy, since the callback may call Do.
  if (const Callback callback = m_doneCallback) RunGuarded("CoroutineExecutor", callback);
  Owner().Destroy();
}

}  // namespace baselib
