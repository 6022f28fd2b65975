#include "appshell/install.h"

#include "appshell/ads/layout_adapter.h"
#include "appshell/app/game_launcher.h"
#include "appshell/app/intro_button_controller.h"
#include "appshell/app/orvane_game_manager.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/sound/ov_sound_2d.h"

namespace appshell {

void InstallAppShell() {
  RegisterComponents<OVApplication, OVSound2D, OrvaneGameManager>();
  RegisterComponents<IntroButtonController, LayoutAdapter>();
  RegisterComponents<GameLauncher>();
}

}  // namespace appshell
