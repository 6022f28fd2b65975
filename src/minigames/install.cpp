#include "minigames/install.h"

#include "minigames/frame/minigame.h"
#include "minigames/frame/minigame_player_ui.h"
#include "minigames/frame/minigame_settings.h"

namespace minigames {

void InstallMinigames() { RegisterComponents<Minigame, MinigamePlayerUI, MinigameSettings>(); }

}  // namespace minigames
