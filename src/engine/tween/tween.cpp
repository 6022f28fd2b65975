/*
 * Implements the handle side of tweens. Settings go straight into the shared TweenState and return
 * a copy of the same handle, so calls can be chained. Calls that take a target or an id search
 * through TweenState::ForEach, which also visits the steps inside sequences.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

void ForEachOf(const TweenTarget& target, const std::function<void(TweenState&)>& visit) {
  // Without this, a target with no object would match tweens that have none either, such as an
  // empty sequence.
  if (!target.object) return;
  TweenState::ForEach([&](TweenState& tween) {
    if (tween.target.object == target.object) visit(tween);
  });
}

}  // namespace

Tween Tween::Sequence(const std::vector<Tween>& steps) { return TweenState::StartSequence(steps); }

Tween Tween::Ease(engine::Ease ease) const {
  if (m_state) m_state->ease = ease;
  return *this;
}

Tween Tween::Ease(Curve curve) const {
  // A curve wins over an easing, whichever is set last.
  if (m_state) m_state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (m_state) m_state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count) const {
  if (m_state) m_state->loops = count;
  return *this;
}

Tween Tween::PingPong(int count) const {
  if (m_state) m_state->pingPongs = true;
  // Counts round trips: EndPass doubles it, so 2 means four passes.
  return Loops(count);
}

Tween Tween::Id(std::string id) const {
  if (m_state) m_state->id = std::move(id);
  return *this;
}

Tween Tween::Then(Callback callback) const {
  if (m_state && callback) m_state->endCallbacks.push_back(std::move(callback));
  return *this;
}

bool Tween::IsRunning() const { return m_state && m_state->IsRunning(); }

void Tween::Cancel() const {
  if (m_state) m_state->Cancel();
}

Tween::operator Until() const {
  // The copied handle keeps the state alive after it has left the list.
  return Until([tween = *this] { return !tween.IsRunning(); });
}

bool Tween::IsTweening(TweenTarget target) {
  bool isTweening = false;
  ForEachOf(target, [&](TweenState& tween) { isTweening |= tween.IsRunning(); });
  return isTweening;
}

bool Tween::IsPaused(TweenTarget target) {
  bool isPaused = false;
  // A cancelled tween stays listed until AdvanceAll clears it, so its pause flag alone proves
  // nothing.
  ForEachOf(target, [&](TweenState& tween) { isPaused |= tween.IsRunning() && tween.isPaused; });
  return isPaused;
}

void Tween::Pause(TweenTarget target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = true; });
}

void Tween::Resume(TweenTarget target) {
  ForEachOf(target, [](TweenState& tween) { tween.isPaused = false; });
}

void Tween::Cancel(TweenTarget target) { ForEachOf(target, &TweenState::Cancel); }

void Tween::CancelId(std::string_view id) {
  TweenState::ForEach([&](TweenState& tween) {
    if (!id.empty() && tween.id == id) tween.Cancel();
  });
}

void Tween::CancelAll() { TweenState::ForEach(&TweenState::Cancel); }

}  // namespace engine
