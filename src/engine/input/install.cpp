#include "engine/input/install.h"

#include "engine/base/application.h"
#include "engine/base/loop.h"
#include "engine/input/input.h"
#include "engine/input/pointer_system.h"

namespace engine {

void InstallInput() {
  Loop::Add(Phase::Input, Input::BeginFrame);
  Loop::Add(Phase::Pointer, PointerSystem::Dispatch);
  // A finger that lifts while the game is away is never reported.
  Application::OnPauseChanged.Add([](bool isPaused) {
    if (isPaused) Input::CancelTouches();
  });
}

}  // namespace engine
