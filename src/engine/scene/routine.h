#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

/// What a routine waits for. Waits hold no state, so one may be shared by many routines.
struct Wait {
  enum class Kind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame };

  Kind kind = Kind::NextFrame;
  float seconds = 0;

  bool operator==(const Wait&) const = default;
};

inline constexpr Wait NextFrame() { return {}; }
/// Game time; never less than one frame.
inline constexpr Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
/// Just after the next physics step.
inline constexpr Wait FixedStep() { return {Wait::Kind::FixedStep}; }
/// The end of this frame, or of the next for a routine that is already there.
inline constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Waits until the condition holds. It is tested at once, and then once a frame. Anything else becomes awaitable by
/// converting to this.
struct Until {
  explicit Until(std::function<bool()> condition) : isOver(std::move(condition)) {}

  std::function<bool()> isOver;
};

namespace detail {
class RoutinePromise;
struct RoutineState;
}  // namespace detail

/// A sequence that runs across frames, written as a coroutine, and a handle to it that can be copied and kept.
///
///     Routine Door::Slam() {
///       co_await Seconds(0.5f);
///       co_await Until([this] { return m_isClear; });
///       co_await Swing();   // another routine: runs as part of this one, or is waited for if it runs already
///     }
///
/// Nothing runs until Component::StartRoutine, which runs it up to its first wait. It ends for good when its
/// component's object is deactivated or the component is destroyed; its locals are then destroyed as usual. An
/// exception ends it and the routines that it is part of, and is logged. Starting one that has been started does
/// nothing.
///
/// Take parameters by value, and never make a lambda with captures a coroutine: neither outlives the first wait.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;

  /// Starts a routine that belongs to nobody and outlives scenes. It must hold Refs, never `this`.
  static Routine StartDetached(Routine routine);

  /// Started, and neither finished nor stopped.
  bool IsRunning() const;
  /// A routine that stops itself, directly or not, goes on to its next wait. Harmless on one that is not running.
  void Stop() const;

 private:
  friend class detail::RoutinePromise;
  friend class RoutineScheduler;

  std::shared_ptr<detail::RoutineState> m_state;
};

namespace detail {

/// The compiler's side of a Routine.
class RoutinePromise {
 public:
  struct Awaiter {
    RoutineState* state;
    bool isReady;

    bool await_ready() const { return isReady; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const;
  };

  Routine get_return_object();
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  Awaiter await_transform(Wait wait);
  Awaiter await_transform(Until condition);
  Awaiter await_transform(const Routine& routine);

 private:
  RoutineState* m_state = nullptr;
};

}  // namespace detail
}  // namespace engine
