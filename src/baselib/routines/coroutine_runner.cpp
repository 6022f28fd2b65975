/*
 * Serves queues of callbacks once a frame and builds small routines from callbacks and waits.
 * Update first drains the immediate queue, then runs one action from each queue that still has
 * any; both go through RunNext, which guards the call.
 */
#include "baselib/routines/coroutine_runner.h"

namespace baselib {

void CoroutineRunner::AddActionToQueue(const std::string& taskName, Callback action) {
  Queue* queue = FindQueue(taskName);
  if (!queue) queue = &m_queuedActions.emplace_back(Queue{taskName});
  queue->actions.push_back(std::move(action));
}

void CoroutineRunner::ClearQueue(const std::string& taskName) {
  // The emptied queue itself stays, and so does its place in the order.
  if (Queue* queue = FindQueue(taskName); queue && !taskName.empty()) queue->actions.clear();
}

void CoroutineRunner::Update() {
  if (Queue* immediate = FindQueue(IMMEDIATE_TASK)) {
    while (!immediate->actions.empty()) RunNext(*immediate);
  }
  // The count is fixed first, so a queue made by an action here waits until the next frame.
  // Indexing is needed because growing a deque invalidates iterators.
  for (size_t i = 0, count = m_queuedActions.size(); i < count; ++i) {
    if (!m_queuedActions[i].actions.empty()) RunNext(m_queuedActions[i]);
  }
}

CoroutineRunner::Queue* CoroutineRunner::FindQueue(const std::string& taskName) {
  const auto found = std::ranges::find(m_queuedActions, taskName, &Queue::name);
  return found == m_queuedActions.end() ? nullptr : &*found;
}

void CoroutineRunner::RunNext(Queue& queue) {
  // Taken off the queue before it runs, so the action may add to or clear its own queue.
  const Callback action = std::move(queue.actions.front());
  queue.actions.pop_front();
  if (action) RunGuarded(queue.name, action);
}

Routine CoroutineRunner::ActionOneByOne(std::vector<Callback> actions) {
  for (size_t i = 0; i < actions.size(); ++i) {
    if (i > 0) co_await NextFrame();
    actions[i]();
  }
}

Routine CoroutineRunner::ActionOneByOneWithDelay(std::vector<Callback> actions, float delayTime) {
  // Two actions with a delay of 0.5 run at about 0 and 0.5 seconds, and the routine ends at about
  // 1.
  for (const Callback& action : actions) {
    action();
    co_await Seconds(delayTime);
  }
}

Routine CoroutineRunner::ActionAfterDelay(Callback action, float delayTime) {
  co_await Seconds(delayTime);
  action();
}

Routine CoroutineRunner::DelayBetweenActions(Callback a, float delayTime, Callback b) {
  a();
  co_await Seconds(delayTime);
  b();
}

Routine CoroutineRunner::InfiniteDoOneAction(Test action, float interval) {
  do {
    co_await Seconds(interval);
  } while (action());
}

Routine CoroutineRunner::EveryFrameDoOneAction(Test action) {
  do {
    co_await NextFrame();
  } while (action());
}

Routine CoroutineRunner::WebLoader(std::string path, std::function<void(const WebRequest&)> onSucceed) {
  // The request lives in the routine's frame, so the callback must not keep the reference.
  WebRequest request({path}, WebRequest::Scope::WebAndFiles);
  request.Send();
  co_await request;
  if (onSucceed) onSucceed(request);
}

}  // namespace baselib
