#include "engine/storage/install.h"

#include "engine/base/application.h"
#include "engine/storage/preferences.h"

namespace engine {

void InstallStorage() {
  Application::OnPauseChanged.Add([](bool) { Preferences::Save(); });
  Application::OnClosed.Add(Preferences::Save);
}

}  // namespace engine
