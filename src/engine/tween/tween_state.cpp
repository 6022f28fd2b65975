/*
 * Keeps the list of tweens and moves it forward each frame. Advance spends the frame's time on the
 * delay first, then on a change or on a sequence's steps. It returns what is left over when a
 * tween ends, which a sequence hands to its next step so that no time is lost between them. Ended
 * tweens and those taken over as steps leave the list after the pass.
 */
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// More generous than a wait's, so that rounding can never make a tween the later of the two.
constexpr double TOLERANCE = 2 * Time::TOLERANCE;

std::vector<std::shared_ptr<TweenState>>& Tweens() {
  // Never destroyed, as components may cancel tweens while the program ends.
  static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
  return *tweens;
}

}  // namespace

Tween TweenState::Start(TweenTarget target, float seconds, Change change, Kind kind) {
  Tween tween;
  tween.m_state = Tweens().emplace_back(std::make_shared<TweenState>());
  tween.m_state->target = target;
  tween.m_state->m_duration = std::max(seconds, 0.0f);
  tween.m_state->m_change = std::move(change);
  tween.m_state->m_kind = kind;
  return tween;
}

Tween TweenState::StartSequence(const std::vector<Tween>& steps) {
  const Tween sequence = Start(nullptr, 0, nullptr);
  TweenState& state = *sequence.m_state;
  for (const Tween& step : steps) {
    if (!step.m_state) continue;
    if (state.m_steps.empty()) state.target = step.m_state->target;
    // From now on only the sequence advances it.
    step.m_state->m_isStep = true;
    state.m_steps.push_back(step.m_state);
  }
  return sequence;
}

void TweenState::AdvanceAll() {
  // Those that callbacks add start with the next frame, as do the waits begun beside them.
  const std::size_t count = Tweens().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state, not the list's slot, as a callback may start tweens and reallocate the
    // list.
    TweenState& tween = *Tweens()[i];
    if (tween.m_isStep || !tween.IsRunning()) continue;
    try {
      tween.Advance(Time::Delta());
    } catch (...) {
      Log::CurrentException("a tween");
      tween.Cancel();
    }
  }

  // Set aside first: freeing a callback may run code that starts or cancels tweens.
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(Tweens(), [&](const std::shared_ptr<TweenState>& tween) {
    if (tween->m_isStep) return true;
    if (tween->IsRunning()) return false;
    // Turns Finished into Cancelled, which Rewind leaves alone.
    tween->Cancel();
    ended.push_back(tween);
    return true;
  });
}

void TweenState::ForEach(const std::function<void(TweenState&)>& visit) {
  for (const std::shared_ptr<TweenState>& tween : Tweens()) tween->Visit(visit);
}

void TweenState::Visit(const std::function<void(TweenState&)>& visit) {
  visit(*this);
  for (const std::shared_ptr<TweenState>& step : m_steps) step->Visit(visit);
}

void TweenState::Cancel() {
  m_status = Status::Cancelled;
  for (const std::shared_ptr<TweenState>& step : m_steps) step->Cancel();
}

double TweenState::Advance(double seconds) {
  if (isPaused) return 0;
  if (m_waited < delay) {
    m_waited += seconds;
    if (m_waited < delay - TOLERANCE) return 0;
    // With a delay of 0.2 and two frames of 0.15, 0.1 goes on to the change.
    seconds = std::max(m_waited - delay, 0.0);
    m_waited = delay;
  }
  return m_change ? AdvanceChange(seconds) : AdvanceSteps(seconds);
}

double TweenState::AdvanceChange(double seconds) {
  m_passTime += seconds;
  // One frame can hold several passes: 0.25 seconds at a duration of 0.1 completes two and shows
  // the third at half.
  while (m_passTime >= m_duration - TOLERANCE) {
    Show(1);
    if (!IsRunning()) return 0;
    m_passTime = std::max(m_passTime - m_duration, 0.0);
    EndPass();
    // Without a duration, an endless loop would stay in here, so it gets one pass per call.
    if (!IsRunning() || m_duration <= TOLERANCE) return m_passTime;
  }
  Show(static_cast<float>(m_passTime / m_duration));
  return 0;
}

double TweenState::AdvanceSteps(double seconds) {
  // The first round may only finish steps begun in earlier frames, so it says nothing about how
  // long a whole pass takes.
  for (bool isWholePass = false;; isWholePass = true) {
    const double secondsBefore = seconds;
    for (const std::shared_ptr<TweenState>& step : m_steps) {
      if (!step->IsRunning()) continue;
      seconds = step->Advance(seconds);
      // A step still running has used up the time; a callback may also have cancelled the sequence
      // itself.
      if (step->IsRunning() || !IsRunning()) return 0;
    }
    EndPass();
    if (!IsRunning()) return seconds;
    for (const std::shared_ptr<TweenState>& step : m_steps) step->Rewind();
    // A loop of steps that take no time would never give the frame back.
    if (isWholePass && seconds == secondsBefore) return 0;
  }
}

void TweenState::Show(float time) {
  if (!m_write) m_write = m_change();
  if (pingPongs && m_pass % 2 == 1) time = 1 - time;
  m_write(curve ? curve->Evaluate(time) : Eased(ease, time));
}

void TweenState::EndPass() {
  ++m_pass;
  // A ping-pong keeps its writer, which must take back on the return what it added.
  if (m_kind == Kind::Relative && !pingPongs) m_write = nullptr;
  if (loops < 0 || m_pass < loops * (pingPongs ? 2 : 1)) return;

  m_status = Status::Finished;
  // Iterates over a copy, as a callback may add others with Then.
  for (const Callback& callback : std::vector(endCallbacks)) RunGuarded("the end of a tween", callback);
}

void TweenState::Rewind() {
  // Keeps a cancelled step out of later passes.
  if (m_status == Status::Cancelled) return;
  m_status = Status::Running;
  m_waited = 0;
  m_passTime = 0;
  m_pass = 0;
  for (const std::shared_ptr<TweenState>& step : m_steps) step->Rewind();
}

}  // namespace engine
