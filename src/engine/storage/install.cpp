/*
 * Wires preference saving to application events and journal retries to the end of each frame.
 */
#include "engine/storage/install.h"

#include "engine/base/application.h"
#include "engine/base/loop.h"
#include "engine/storage/journal.h"
#include "engine/storage/preferences.h"

namespace engine {

void InstallStorage() {
  // A leftover journal naming a file not yet admitted is set aside unread, so this comes first.
  Journal::Admit(Preferences::FILE_NAME);
  Application::OnPauseChanged.Add([](bool) { Preferences::Save(); });
  Application::OnClosed.Add(Preferences::Save);
  Loop::Add(Phase::EndOfFrame, Journal::Retry);
}

}  // namespace engine
