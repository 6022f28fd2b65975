/*
 * Wires the scene code into the frame loop and the application's events. Loads run at Begin, the
 * component hooks and routine queues follow in their own phases, and destruction waits for
 * Cleanup, while unloads and starts are handled between phases. Pause, focus and closing events
 * become hooks on the active components.
 */
#include "engine/scene/install.h"

#include "engine/base/application.h"
#include "engine/base/loop.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"

namespace engine {

void InstallScene() {
  using Queue = RoutineScheduler::Queue;

  static bool isInstalled = false;
  // The first call sets the flag, so a later call returns here and no handler is added twice.
  if (std::exchange(isInstalled, true)) return;

  Loop::AddBetweenPhases(Scenes::RunUnloads);
  Loop::AddBetweenPhases(Lifecycle::RunStarts);
  Loop::Add(Phase::Begin, Scenes::RunLoads);
  Loop::Add(Phase::FixedUpdate, Lifecycle::RunFixedUpdates);
  // The physics module adds its step later than this, so the wait for it ends at the head of the following phase.
  Loop::Add(Phase::Pointer, [] { RoutineScheduler::ResumeDue(Queue::FixedStep); });
  Loop::Add(Phase::Update, Lifecycle::RunUpdates);
  Loop::Add(Phase::Routines, [] { RoutineScheduler::ResumeDue(Queue::Frame); });
  Loop::Add(Phase::LateUpdate, Lifecycle::RunLateUpdates);
  Loop::Add(Phase::EndOfFrame, [] { RoutineScheduler::ResumeDue(Queue::EndOfFrame); });
  Loop::Add(Phase::Cleanup, Lifecycle::RunCleanup);

  Application::OnPauseChanging.Add([](bool isPaused) {
    Lifecycle::NotifyAllActive([isPaused](Component& component) { component.ApplicationPaused(isPaused); });
  });
  Application::OnFocusChanged.Add([](bool isFocused) {
    Lifecycle::NotifyAllActive([isFocused](Component& component) { component.ApplicationFocused(isFocused); });
  });
  Application::OnClosing.Add([] {
    Lifecycle::NotifyAllActive(&Component::ApplicationClosing);
    // Comes after the hooks, so that they still find their scenes open.
    Scenes::CloseAll();
  });
}

}  // namespace engine
