/*
 * Moves between named states in two steps: a request for another state only records its name, and
 * the next Update checks it, exits the old state and enters the new one. With nothing pending,
 * Update ticks the current state. Handlers run inside these calls and may call back into the
 * machine, so the order of the assignments matters.
 */
#include "baselib/routines/lite_sm.h"

namespace baselib {

LiteState& LiteSM::Add(Name name, std::shared_ptr<LiteState> state) {
  if (!m_states.emplace(name, state).second) throw std::invalid_argument("There is already a state " + name);
  state->Name = name;
  state->Performer = this;
  return *state;
}

LiteState& LiteSM::Add(Name name, LiteState::Handler onEnter, LiteState::Handler onUpdate, LiteState::Handler onExit) {
  LiteState& state = Add(name, std::make_shared<LiteState>());
  state.OnEnter = std::move(onEnter);
  state.OnUpdate = std::move(onUpdate);
  state.OnExit = std::move(onExit);
  return state;
}

void LiteSM::Clear() {
  m_states.clear();
  m_curState.reset();
}

// Each call to a state goes through a pointer of its own, since the handler may clear the machine.
void LiteSM::SetNextState(Name name) {
  if (StateLocked) return;
  const std::shared_ptr<LiteState> current = m_curState;
  const bool leaves = current && name == LiteState::NONE;
  m_nextState = current && current->Name == name ? LiteState::NONE : name;
  if (leaves) {
    current->OnNotifyExit();
    m_curState.reset();
  }
}

void LiteSM::Update(float deltaTime) {
  const std::shared_ptr<LiteState> current = m_curState;
  if (m_nextState == LiteState::NONE) {
    if (!current) return;
    current->TickTime += deltaTime;
    return current->OnNotifyUpdate();
  }

  // Checked before anything changes: an unknown name leaves the current state entered and the
  // request pending, so the next Update throws again.
  if (!m_states.contains(m_nextState)) throw std::out_of_range("There is no state " + m_nextState);
  const std::shared_ptr<LiteState> next = m_states[m_nextState];
  next->LastState = current ? current->Name : LiteState::NONE;
  next->TickTime = 0;
  if (current) current->OnNotifyExit();
  // Cleared between the two handlers, so a request made while entering survives for the next
  // Update, while one made while leaving is dropped.
  m_nextState = LiteState::NONE;
  m_curState = next;
  next->OnNotifyEnter();
}

}  // namespace baselib
