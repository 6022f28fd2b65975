/*
 * Runs a small state machine over keyed clips. Loaded checks the states and enters the first; from
 * then on AdvanceAll moves each animator in the roster, which they join and leave as they are
 * enabled and disabled. Advance moves the time, raises the events passed, then loops, follows on
 * or ends, and shows the pose. Every change of state goes through Enter, which handlers may also
 * reach through Play or SetTrigger in the middle of an Advance.
 */
#include "engine/tween/animator.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/scene/roster.h"
#include "engine/tween/animator_pose.h"

namespace engine {
namespace {

constexpr int NO_STATE = -1;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
  fields.Optional("idle", &Animator::m_idle);
  fields.Optional("states", &Animator::m_states);
  fields.Optional("speed", &Animator::speed);
  fields.Optional("keepsStateWhileDisabled", &Animator::keepsStateWhileDisabled);
  fields.Action("Play", &Animator::Play);
  fields.Action("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Loaded() {
  // Goes to the front, so that it is the state 0 that Loaded and Disabled enter.
  if (m_idle) {
    m_idle->loop = m_idle->startsAnywhere = true;
    m_states.emplace(m_states.begin(), "Idle", *std::exchange(m_idle, std::nullopt));
  }
  for (const auto& [name, state] : m_states) {
    const auto fail = [&name = name](std::string_view reason) {
      throw std::invalid_argument(fmt::format("the state \"{}\" {}", name, reason));
    };
    // Advance divides by the length, and enters the next state without checking that Find found
    // it, so both must hold from here on.
    if (state.length <= 0) fail("needs a length above 0");
    if (!state.next.empty() && Find(state.next) == NO_STATE) fail("is followed by one that does not exist");
    for (const auto& [time, event] : state.events) {
      if (time < 0 || time > 1) fail("has an event whose time is not between 0 and 1");
    }
    AnimatorPose::Check(state, Owner());
  }
  if (!m_states.empty()) Enter(0);
}

void Animator::Enabled() { Roster<Animator>::Join(*this); }

void Animator::Disabled() {
  Roster<Animator>::Leave(*this);
  if (keepsStateWhileDisabled || m_states.empty() || IsBeingDestroyed()) return;
  Enter(0);
}

void Animator::Play(const std::string& state) {
  const int index = Find(state);
  if (index == NO_STATE) return Log::Warning("The animator of {} has no state \"{}\"", Owner().name, state);
  Enter(index);
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto state = std::ranges::find_if(m_states, [&](const auto& entry) { return entry.second.trigger == trigger; });
  // States without a trigger hold an empty one, which an empty argument would otherwise match.
  if (!trigger.empty() && state != m_states.end()) Enter(static_cast<int>(state - m_states.begin()));
}

std::string_view Animator::CurrentState() const {
  return m_states.empty() ? std::string_view() : m_states[m_current].first;
}

int Animator::Find(std::string_view state) const {
  const auto found = std::ranges::find_if(m_states, [&](const auto& entry) { return entry.first == state; });
  return found == m_states.end() ? NO_STATE : static_cast<int>(found - m_states.begin());
}

void Animator::Enter(int state) {
  static Random random = Random::ForRun("animators");
  // Must come before the next pose is built: that one takes the objects as they stand for their
  // rest, and would otherwise build on a half-played clip.
  if (m_pose) std::exchange(m_pose, nullptr)->Restore();
  m_current = state;
  m_time = m_states[state].second.startsAnywhere ? random.Value() : 0;
  m_hasEnded = false;
  ++m_entries;
}

void Animator::AdvanceAll() {
  Roster<Animator>::ForEach([](Animator& animator) { animator.Advance(Time::Delta() * animator.speed); });
}

void Animator::Advance(float seconds) {
  if (m_states.empty() || m_hasEnded) return;
  const AnimatorState& state = m_states[m_current].second;
  const float from = m_time;
  m_time += seconds / state.length;
  // The time is a share of the clip, so the tolerance in seconds is divided by the length too. In
  // a clip of 2 seconds, a step of 0.5 adds 0.25.
  const bool reachesEnd = m_time >= 1 - Time::TOLERANCE / state.length;

  // At the end the range is left open, so that an event at time 1 is raised as well. If a handler
  // has entered a state, the time already belongs to that one and must not be wrapped or ended
  // here.
  if (RaiseEvents(from, reachesEnd ? ENDLESS : m_time) && reachesEnd) {
    if (state.loop) {
      // An end reached within the tolerance, say at 0.9999, is lifted to 1 and wraps to 0; 1.1
      // wraps to 0.1, and events before 0.1 follow at once.
      m_time = Repeat(std::max(m_time, 1.0f), 1);
      RaiseEvents(0, m_time);
    } else if (!state.next.empty()) {
      Enter(Find(state.next));
    } else {
      m_hasEnded = true;
    }
  }
  // A handler may have disabled the animator, whose objects should then stay as Disabled left
  // them.
  if (IsActiveAndEnabled()) ShowPose();
}

void Animator::ShowPose() {
  if (!m_pose) m_pose = std::make_unique<AnimatorPose>(m_states[m_current].second, Owner());
  m_pose->Show(m_hasEnded ? 1 : m_time);
}

bool Animator::RaiseEvents(float from, float to) {
  // Comparing m_current would miss a handler that restarts the same state.
  const int entries = m_entries;
  for (const auto& [time, event] : m_states[m_current].second.events) {
    // The end is excluded, as the next step starts from it: an event exactly there is raised once,
    // not twice.
    if (time >= from && time < to) event.Raise();
    if (m_entries != entries) return false;
  }
  return true;
}

}  // namespace engine
