/*
 * Runs coroutines in slices spread over frames. A co_await goes through await_transform, which
 * puts the shared state into a waiting queue or launches another routine as a part of this one.
 * ResumeDue takes a queue and resumes what is due. End frees a finished or stopped coroutine and
 * hands control and any exception to the routine around it. While isExecuting is set, Stop only
 * marks a routine, since its coroutine or condition is still on the call stack.
 */
#include "engine/scene/routine.h"

#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
  enum class Status { New, Running, Stopping, Over };

  ~RoutineState() {
    if (coroutine) coroutine.destroy();
  }

  std::coroutine_handle<> coroutine;
  Status status = Status::New;
  bool isExecuting = false;
  std::exception_ptr failure;

  /// The routine that this one runs as a part of, and the one that runs as a part of this.
  std::shared_ptr<RoutineState> whole;
  // The two pointers own each other, a cycle that End breaks by clearing both.
  std::shared_ptr<RoutineState> part;

  Wait wait;
  std::int64_t waitFrame = 0;
  double deadline = 0;
  std::function<bool()> condition;
};

namespace {

using State = detail::RoutineState;
using Status = State::Status;
using StatePointer = std::shared_ptr<State>;
using Queue = RoutineScheduler::Queue;

// Never destroyed: the locals of a waiting routine may refer to statics that end earlier.
std::vector<StatePointer>& Waiting(Queue queue) {
  static auto* queues = new std::array<std::vector<StatePointer>, 3>;
  return (*queues)[static_cast<int>(queue)];
}

Queue QueueFor(Wait wait) {
  if (wait.kind == Wait::Kind::FixedStep) return Queue::FixedStep;
  return wait.kind == Wait::Kind::EndOfFrame ? Queue::EndOfFrame : Queue::Frame;
}

double ClockFor(Wait wait) { return wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now(); }

void BeginWait(State& state, Wait wait, std::function<bool()> condition = {}) {
  state.wait = wait;
  state.waitFrame = Time::Frame();
  state.deadline = ClockFor(wait) + wait.seconds - Time::TOLERANCE;
  state.condition = std::move(condition);
  Waiting(QueueFor(wait)).push_back(state.shared_from_this());
}

bool IsDue(State& state, Queue queue) {
  if (queue != Queue::Frame) return true;
  // Holds each wait in this queue for at least a frame, even Seconds(0), whose deadline has
  // already passed.
  if (state.waitFrame == Time::Frame()) return false;
  if (!state.condition) return ClockFor(state.wait) >= state.deadline;
  // The condition may stop its own routine, which must not free it in mid-call.
  state.isExecuting = true;
  bool isOver = true;
  try {
    isOver = state.condition();
  } catch (...) {
    // isOver is still true here, so the routine is resumed and await_resume throws the failure
    // inside it.
    state.failure = std::current_exception();
  }
  state.isExecuting = false;
  return isOver || state.status == Status::Stopping;
}

void Resume(const StatePointer& state);

/// Frees the routine's locals and hands over to the routine that it was a part of.
void End(const StatePointer& state, bool resumeWholeNow) {
  state->status = Status::Over;
  state->condition = {};
  state->part.reset();
  // Destroying the locals may run code that asks about this routine, so the status is already Over
  // and the handle is cleared first.
  std::exchange(state->coroutine, {}).destroy();

  const StatePointer whole = std::move(state->whole);
  if (!whole) {
    if (state->failure) RunGuarded("a routine", [&] { std::rethrow_exception(state->failure); });
    return;
  }
  whole->failure = state->failure;
  // The part ended inside the whole's own co_await, which sees Over and carries on by itself.
  if (whole->isExecuting) return;
  // Stop passes false, so a whole that is not stopping goes on in the next frame and not within
  // that call.
  if (resumeWholeNow || whole->status == Status::Stopping) {
    Resume(whole);
  } else {
    BeginWait(*whole, NextFrame());
  }
}

void Resume(const StatePointer& state) {
  if (state->status == Status::Running) {
    state->isExecuting = true;
    state->coroutine.resume();
    state->isExecuting = false;
  }
  // A stopping routine ends at whatever wait it has reached; any other only at its final suspend.
  if (state->status != Status::Stopping && !state->coroutine.done()) return;
  End(state, true);
}

void Launch(const StatePointer& state) {
  state->status = Status::Running;
  Resume(state);
}

}  // namespace

Routine Routine::StartDetached(Routine routine) {
  RoutineScheduler::Start(routine);
  return routine;
}

bool Routine::IsRunning() const { return m_state && m_state->status == Status::Running; }

void Routine::Stop() const {
  if (!IsRunning()) return;
  // Parts end from the innermost outwards; one that is executing ends, with those around it, at its next wait.
  StatePointer innermost = m_state;
  innermost->status = Status::Stopping;
  while (innermost->part && innermost->part->status != Status::Over) {
    innermost = innermost->part;
    innermost->status = Status::Stopping;
  }
  // Ending the innermost sets off the rest: End calls Resume on a stopping whole, which ends that
  // one in turn.
  if (!innermost->isExecuting) End(innermost, false);
}

void RoutineScheduler::Start(const Routine& routine) {
  if (const StatePointer state = routine.m_state; state && state->status == Status::New) Launch(state);
}

void RoutineScheduler::ResumeDue(Queue queue) {
  // The exchange empties the queue first, so a routine that waits again during the loop joins the
  // next round and does not change the vector being walked.
  for (const StatePointer& state : std::exchange(Waiting(queue), {})) {
    if (state->status != Status::Running) continue;
    if (IsDue(*state, queue)) {
      Resume(state);
    } else {
      Waiting(queue).push_back(state);
    }
  }
}

namespace detail {

Routine RoutinePromise::get_return_object() {
  Routine routine;
  routine.m_state = std::make_shared<State>();
  // A raw pointer, since the state owns the coroutine that holds this promise; a shared one would
  // keep both alive.
  m_state = routine.m_state.get();
  m_state->coroutine = std::coroutine_handle<RoutinePromise>::from_promise(*this);
  return routine;
}

void RoutinePromise::unhandled_exception() { m_state->failure = std::current_exception(); }

RoutinePromise::Awaiter RoutinePromise::await_transform(Wait wait) {
  BeginWait(*m_state, wait);
  return {m_state, false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Until condition) {
  if (m_state->status == Status::Stopping) return {m_state, false};
  // If the condition stopped its own routine this is not ready, so the coroutine suspends and
  // Resume can end it.
  if (condition.isOver()) return {m_state, m_state->status == Status::Running};
  BeginWait(*m_state, NextFrame(), std::move(condition.isOver));
  return {m_state, false};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(const Routine& routine) {
  const StatePointer part = routine.m_state;
  if (!part || part->status != Status::New || m_state->status == Status::Stopping) {
    return await_transform(Until([routine] { return !routine.IsRunning(); }));
  }
  // Linked before the launch, since the part may end within it. A part without waits is Over by
  // then and costs no frame.
  m_state->part = part;
  part->whole = m_state->shared_from_this();
  Launch(part);
  return {m_state, part->status == Status::Over && m_state->status == Status::Running};
}

void RoutinePromise::Awaiter::await_resume() const {
  // Cleared as it is thrown, so a routine that catches it can go on to further waits.
  if (state->failure) std::rethrow_exception(std::exchange(state->failure, {}));
}

}  // namespace detail
}  // namespace engine
