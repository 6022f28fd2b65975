/*
 * Hands the shell's ten component types to the engine's registration, the debugging ones among
 * them and without any build condition, so wherever this is called they are registered along with
 * the rest.
 */
#include "appshell/install.h"

#include "appshell/ads/layout_adapter.h"
#include "appshell/app/game_launcher.h"
#include "appshell/app/orvane_game_manager.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/debug/console_log_window.h"
#include "appshell/debug/daddy.h"
#include "appshell/debug/developer_actions.h"
#include "appshell/debug/runtime_debug.h"
#include "appshell/sound/ov_sound_2d.h"
#include "appshell/splash/static_splash.h"

namespace appshell {

void InstallAppShell() {
  RegisterComponents<OVApplication, OVSound2D, OrvaneGameManager, RuntimeDebug, StaticSplash>();
  RegisterComponents<LayoutAdapter, DeveloperActions, Daddy>();
  RegisterComponents<ConsoleLogWindow, GameLauncher>();
}

}  // namespace appshell
