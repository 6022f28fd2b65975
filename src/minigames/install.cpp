/*
 * Registers the component types of the minigames with the engine in one call, one group after
 * another. It also passes the wardrobe's data file name to the journal and tells the HUD's button
 * controller which type is the dress-up button. The types are template arguments, so the headers
 * above have to declare each of them.
 */
#include "minigames/install.h"

#include "engine/storage/journal.h"
#include "minigames/drag_drop/drag_drop_activity.h"
#include "minigames/drag_drop/drag_drop_batch.h"
#include "minigames/drag_drop/drag_drop_part.h"
#include "minigames/drag_drop/drag_drop_reward.h"
#include "minigames/drag_drop/drag_drop_state_object.h"
#include "minigames/drag_drop/drag_drop_target.h"
#include "minigames/drag_drop/draggable_object.h"
#include "minigames/frame/minigame.h"
#include "minigames/frame/minigame_player_ui.h"
#include "minigames/jumper/jumper.h"
#include "minigames/jumper/jumper_input.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "minigames/jumper/jumper_progress_controller.h"
#include "minigames/matching/matchable.h"
#include "minigames/matching/matching.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/raft_obstacle_spawner.h"
#include "minigames/raft/raft_player.h"
#include "minigames/raft/raft_tap_hint.h"
#include "minigames/raft/raft_view.h"
#include "minigames/raft/spawn_point_distributor.h"
#include "minigames/spot/platforms_distributor.h"
#include "minigames/spot/spot_correct.h"
#include "minigames/spot/spot_correct_backdrop.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_correct_diamond_award.h"
#include "minigames/spot/spot_correct_house.h"
#include "minigames/spot/spot_correct_level_text.h"
#include "minigames/spot/spot_correct_object_spawner.h"
#include "minigames/spot/spot_correct_shadow_controller.h"
#include "minigames/spot/spot_correct_theme.h"
#include "minigames/spot/spot_enemy.h"
#include "minigames/spot/spot_items.h"
#include "minigames/wardrobe/dress_up_activity.h"
#include "minigames/wardrobe/dress_up_activity_theme.h"
#include "minigames/wardrobe/dress_up_ad_lock.h"
#include "minigames/wardrobe/dress_up_category.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "minigames/wardrobe/dress_up_items_container.h"
#include "minigames/wardrobe/dress_up_mannequin.h"
#include "minigames/wardrobe/dress_up_mixed_category_removal.h"
#include "minigames/wardrobe/dress_up_popup_button.h"
#include "minigames/wardrobe/dress_up_rig_item.h"
#include "minigames/wardrobe/dress_up_rig_item_mixed.h"
#include "minigames/wardrobe/dress_up_scroller.h"
#include "minigames/wardrobe/dress_up_throwable_item_mixed.h"
#include "minigames/wardrobe/dress_up_throwable_item_standalone.h"
#include "minigames/wardrobe/dressup_item_thumb.h"
#include "minigames/wardrobe/dressup_opened_count_data.h"
#include "presentation/hud/ui_buttons_controller.h"

namespace minigames {

void InstallMinigames() {
  // DressupOpenedCountData gives only its file name here; it is the one wardrobe header whose
  // class is not in the component lists below.
  engine::Journal::Admit(DressupOpenedCountData::FileName());
  // Minigame is registered itself although other launchers derive from it. MinigameBase, the
  // controller inside a minigame's scene, is not in these lists.
  RegisterComponents<Minigame, MinigamePlayerUI>();
  // The jumper's types fill five calls. Several, such as JumperPlatform, have no header of their
  // own above and come in with one of the jumper headers.
  RegisterComponents<Jumper, JumperPlatformMaker, JumperPlatform, JumperPlatformTarget, JumperDiamondShard>();
  RegisterComponents<JumperBackground, JumperStem, JumperStemEndcap, JumperStart, JumperFinish, JumperDecoration>();
  RegisterComponents<JumperPlayerController, JumperCharacterAnimations, JumperInput, JumperCamFollow>();
  RegisterComponents<JumperRescueObject, JumperUIDiamondsCollector, JumperUIDiamond, JumperWinParticlesController>();
  RegisterComponents<JumperProgressController, JumperProgressContainer, JumperProgressFill, JumperProgressIcon>();
  RegisterComponents<Matching, Matchable>();
  // RigidObstacle is another type without a header of its own in the list above.
  RegisterComponents<RaftGameController, RaftObstacleSpawner, SpawnPointDistributor, RaftPlayer, RaftView,
                     RigidObstacle, RaftTapHint>();
  // The three state objects are listed by their final classes; their shared base
  // DragDropStateObject only lends them Enable and Disable and is left out.
  RegisterComponents<DragDropActivity, DragDropWaiting, DragDropCompleted, DragDropBatches, DragDropBatch>();
  // Here too the two final reward classes stand for DragDropReward. They add no code, but as
  // separate types they let a target search its children for part rewards alone.
  RegisterComponents<DragDropPart, DragDropTarget, DragDropPartReward, DragDropBatchReward, DraggableObject>();
  // The wardrobe's fifteen types are spread over this call and the next two, without regard to the
  // order of the headers.
  RegisterComponents<DressUpController, DressUpCategory, DressUpItemsContainer, DressUpScroller, DressUpAdLock>();
  RegisterComponents<DressUpRigItem, DressUpRigItemMixed, DressUpThrowableItemStandalone, DressUpThrowableItemMixed,
                     DressUpMixedCategoryRemoval, DressupItemThumb>();
  RegisterComponents<DressUpActivity, DressUpActivityTheme, DressUpMannequin, DressUpPopupButton>();
  // Twelve types in three calls, matching the twelve spot headers one to one, which makes a
  // forgotten entry easy to find.
  RegisterComponents<SpotCorrect, SpotCorrectHouse, SpotCorrectController, SpotEnemy, SpotItems>();
  RegisterComponents<SpotCorrectDiamondAward, SpotCorrectLevelText, SpotCorrectTheme, PlatformsDistributor>();
  RegisterComponents<SpotCorrectShadowController, SpotCorrectObjectSpawner, SpotCorrectBackdrop>();

  // The type is handed over from this side, so the dependency runs from the minigames to the HUD:
  // this code includes the controller's header and names the button for it.
  presentation::UIButtonsController::MarkDressUpButton<DressUpPopupButton>();
}

}  // namespace minigames
