#include "minigames/install.h"

#include "minigames/frame/minigame.h"
#include "minigames/frame/minigame_player_ui.h"
#include "minigames/frame/minigame_settings.h"
#include "minigames/jumper/jumper.h"
#include "minigames/jumper/jumper_input.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "minigames/jumper/jumper_progress_controller.h"
#include "minigames/spot/platforms_distributor.h"
#include "minigames/spot/spot_correct.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_correct_diamond_award.h"
#include "minigames/spot/spot_correct_house.h"
#include "minigames/spot/spot_correct_level_text.h"
#include "minigames/spot/spot_correct_object_spawner.h"
#include "minigames/spot/spot_correct_shadow_controller.h"
#include "minigames/spot/spot_correct_theme.h"
#include "minigames/spot/spot_enemy.h"
#include "minigames/spot/spot_items.h"

namespace minigames {

void InstallMinigames() {
  RegisterComponents<Minigame, MinigamePlayerUI, MinigameSettings>();
  RegisterComponents<Jumper, JumperPlatformMaker, JumperPlatform, JumperPlatformTarget, JumperDiamondShard>();
  RegisterComponents<JumperBackground, JumperStem, JumperStemEndcap, JumperStart, JumperFinish, JumperDecoration>();
  RegisterComponents<JumperPlayerController, JumperCharacterAnimations, JumperInput, JumperCamFollow>();
  RegisterComponents<JumperRescueObject, JumperUIDiamondsCollector, JumperUIDiamond>();
  RegisterComponents<JumperProgressController, JumperProgressContainer, JumperProgressFill, JumperProgressIcon>();
  RegisterComponents<SpotCorrect, SpotCorrectHouse, SpotCorrectController, SpotEnemy, SpotItems>();
  RegisterComponents<SpotCorrectDiamondAward, SpotCorrectLevelText, SpotCorrectTheme, PlatformsDistributor>();
  RegisterComponents<SpotCorrectShadowController, SpotCorrectObjectSpawner>();
}

}  // namespace minigames
