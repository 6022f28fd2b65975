/*
 * Registers component types of the world layer and fills two hooks that code in other layers
 * calls. The loading canvas asks through one which island is on screen, and the diamond popup
 * announces through the other that diamonds were won, which showers gems in the world. Both hooks
 * pass only plain values and core types, so the code that calls them needs no type from this
 * layer.
 */
#include "world/install.h"

#include "core/scene_flow/loading_canvas.h"
#include "presentation/popups/popup_get_diamonds.h"
#include "world/activities/activity_manager.h"
#include "world/activities/island_zone.h"
#include "world/areas/active_area.h"
#include "world/areas/active_area_v2.h"
#include "world/areas/trigger_area.h"
#include "world/bag/items_bag.h"
#include "world/bag/items_bag_animations.h"
#include "world/bag/portable_item.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/character/character_path.h"
#include "world/character/creature_over_scenery.h"
#include "world/character/tall_scenery.h"
#include "world/eggs/egg.h"
#include "world/eggs/egg_old.h"
#include "world/eggs/island_egg.h"
#include "world/fights/defendable.h"
#include "world/fights/egg_bailout.h"
#include "world/fights/enemy.h"
#include "world/fights/enemy_animations.h"
#include "world/gifts/gift_box_animations.h"
#include "world/gifts/island_bomb.h"
#include "world/gifts/island_gift_box.h"
#include "world/gifts/island_gifts_manager.h"
#include "world/locks/key_lock.h"
#include "world/locks/key_lock_animations.h"
#include "world/locks/lock_price_container.h"
#include "world/passages/destructible_passage.h"
#include "world/passages/particles_path.h"
#include "world/passages/passages.h"
#include "world/quests/floaty_pump_quest.h"
#include "world/quests/quest_king.h"
#include "world/quests/quest_part.h"
#include "world/quests/quest_pointer.h"
#include "world/quests/quest_sensei.h"
#include "world/quests/speech_bubble.h"
#include "world/rewards/award.h"
#include "world/rewards/diamond_chest.h"
#include "world/rewards/diamond_chest_spawner.h"
#include "world/rewards/five_star_rate_script.h"
#include "world/rewards/gem.h"
#include "world/rewards/key.h"
#include "world/side_activities/grow_collect.h"
#include "world/side_activities/growable.h"
#include "world/throwing/bomb.h"
#include "world/throwing/projectile.h"
#include "world/tools/flower_pot_tool.h"
#include "world/tools/tool_hold_activity.h"
#include "world/tools/tool_hold_activity_part.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/exploration_tracker.h"
#include "world/travel/first_time_visit_behaviour.h"
#include "world/travel/island_enter_point.h"
#include "world/travel/loader.h"
#include "world/travel/minigame_settings.h"
#include "world/travel/ship.h"
#include "world/travel/ship_animations.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {

// Meant to run once, before a scene that uses these components is loaded or either hook is called.
void InstallWorld() {
  RegisterComponents<Character, CharacterAnimations, CharacterPath, CreatureOverScenery, TallScenery>();
  RegisterComponents<ItemsBag, ItemsBagAnimations, PortableItem>();
  RegisterComponents<Bomb, Projectile>();
  // Quest is listed in its own right beside FloatyPumpQuest, which builds on it: each concrete
  // type needs its own entry, and a base does not stand in for the types derived from it.
  RegisterComponents<FloatyPumpQuest, Quest, QuestGiver, QuestKing, QuestPart, QuestPointer, QuestSensei,
                     SpeechBubble>();
  RegisterComponents<Award, DiamondChest, DiamondChestLocation, DiamondChestSpawner, FiveStarRateScript, Gem, Key>();
  RegisterComponents<EntrancesController, FirstTimeVisitBehaviour, Ship, ShipAnimations, TriggerAreaSceneLoader>();
  RegisterComponents<ExplorationTracker, ExplorationZone, IslandEnterPoint, Loader, MinigameSettings>();
  RegisterComponents<ActiveArea, ActiveAreaV2, ActivityManager, IslandZone, TriggerArea>();
  RegisterComponents<Defendable, EggAnimations, EggBailout, Enemy, EnemyAnimations, Fighting, IslandEgg>();
  RegisterComponents<Egg, EggOld, GiftBoxAnimations, IslandBomb, IslandGiftBox, IslandGiftsManager>();
  RegisterComponents<FlowerPotTool, GrowCollect, Growable, ToolHoldActivity, ToolHoldActivityPart>();
  RegisterComponents<DestructiblePassage, ParticlesPath, Passages>();
  // TutorialFunnelKeyLock adds nothing to KeyLock, yet it is a separate type and so has an entry
  // of its own.
  RegisterComponents<KeyLock, KeyLockAnimations, LockPriceContainer, TutorialFunnelKeyLock>();

  // The manager is looked up at each call and not captured here, because the answer has to follow
  // the scene that is loaded at that moment.
  core::LoadingCanvas::IslandOnScreen = []() -> std::optional<core::Island> {
    const Ref<ActivityManager> manager = ActivityManager::Instance();
    // With no manager there is no island to name. The empty optional keeps that case apart from
    // every real island, where a default value would pass for one.
    if (!manager) return std::nullopt;
    return manager->GetIsland();
  };
  // This adds a listener, where the hook above is a plain assignment. Nothing here removes it, so
  // it must capture nothing that could go away before it is called.
  presentation::PopupGetDiamonds::OnDiamondsWon.Add([](Vec3 position, int count, std::string_view location) {
    // The location is the name under which the gem template is found, and it is looked up anew for
    // each win.
    Gem::Shower(position, count, Template<Gem>::Find(location));
  });
}

}  // namespace world
