#pragma once

#include <memory>

#include "baselib/common.h"

namespace baselib {

/// A throw-away object that waits for one thing, calls back and removes itself. The thing is a routine, which it runs,
/// or a shared operation with an IsDone, such as a scene load or a web request.
class CoroutineExecutor final : public Component {
 public:
  template <class Task>
  static void Create(Task task, Callback callback) {
    Object::Create("").AddComponent<CoroutineExecutor>().Do(std::move(task), std::move(callback));
  }

  void Do(Routine routine, Callback callback);
  template <class Operation>
  void Do(std::shared_ptr<Operation> operation, Callback callback) {
    Do(Await(Until([operation] { return operation->IsDone(); })), std::move(callback));
  }

 private:
  void Started() override { Owner().KeepAcrossLoads(); }
  static Routine Await(Until isDone);
  Routine WaitForDone(Routine routine);

  Callback m_doneCallback;
};

}  // namespace baselib
