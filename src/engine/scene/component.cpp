/*
 * Passes changes of a component's life on to Lifecycle and keeps the list of routines it started,
 * so that they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  m_isEnabled = isEnabled;
  // Before creation only the flag is stored.
  if (m_wasCreated && !m_isBeingTornDown) Lifecycle::Refresh(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::DestroyNow() { Lifecycle::TearDown(*this); }

Routine Component::StartRoutine(Routine routine) {
  if (m_isBeingTornDown || routine.IsRunning()) return routine;
  if (!m_owner->IsActive()) {
    Log::Error("{} could not start a routine because {} is inactive", m_type->Name(), m_owner->Path());
    return routine;
  }
  std::erase_if(m_routines, [](const Routine& earlier) { return !earlier.IsRunning(); });
  // Listed before it starts, because it runs up to its first wait inside Start and may call
  // StopAllRoutines there.
  m_routines.push_back(routine);
  RoutineScheduler::Start(routine);
  return routine;
}

void Component::StopAllRoutines() {
  // The list is emptied first, so changes to it during a Stop cannot upset the loop.
  for (const Routine& routine : std::exchange(m_routines, {})) routine.Stop();
}

}  // namespace engine
