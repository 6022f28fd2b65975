#include "world/install.h"

#include "world/areas/active_area.h"
#include "world/bag/items_bag.h"
#include "world/bag/items_bag_animations.h"
#include "world/bag/portable_item.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/character/character_path.h"
#include "world/character/ground.h"
#include "world/rewards/award.h"
#include "world/rewards/diamond_chest.h"
#include "world/rewards/diamond_chest_spawner.h"
#include "world/rewards/gem.h"
#include "world/rewards/key.h"
#include "world/throwing/bomb.h"
#include "world/throwing/projectile.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/exploration_tracker.h"
#include "world/travel/fade_texture.h"
#include "world/travel/first_time_visit_behaviour.h"
#include "world/travel/island_enter_point.h"
#include "world/travel/loader.h"
#include "world/travel/ship.h"
#include "world/travel/ship_animations.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {

void InstallWorld() {
  RegisterComponents<Character, CharacterAnimations, CharacterPath, Ground>();
  RegisterComponents<ItemsBag, ItemsBagAnimations, PortableItem>();
  RegisterComponents<Bomb, Projectile>();
  RegisterComponents<Award, DiamondChest, DiamondChestLocation, DiamondChestSpawner, Gem, Key>();
  RegisterComponents<EntrancesController, FirstTimeVisitBehaviour, Ship, ShipAnimations, TriggerAreaSceneLoader>();
  RegisterComponents<ExplorationTracker, ExplorationZone, FadeTexture, IslandEnterPoint, Loader>();
  RegisterComponents<ActiveArea>();
}

}  // namespace world
