/*
 * Chooses one marked child by visit number, puts a chest there and removes the markers.
 */
#include "world/rewards/diamond_chest_spawner.h"

#include "world/activities/activity_manager.h"
#include "world/rewards/diamond_chest.h"

namespace world {

void DiamondChestSpawner::Describe(Fields<DiamondChestSpawner>& fields) {
  fields.Required("diamondChestPrefab", &DiamondChestSpawner::m_diamondChestPrefab);
}

void DiamondChestSpawner::Initialize(int visitNo) {
  const auto locations = GetComponentsInChildren<DiamondChestLocation>();
  if (locations.empty()) return;
  if (const auto manager = ActivityManager::Instance()) {
    // Wraps round: with three places, visits 0, 1, 2 and 3 use places 0, 1, 2 and 0.
    const Object& place = locations[static_cast<std::size_t>(visitNo) % locations.size()]->Owner();
    Object& chest = m_diamondChestPrefab.Instantiate({.parent = Owner(), .position = place.Position()})->Owner();
    // A place named "Spot_3" adds "3"; a name without an underscore is added whole, because npos +
    // 1 is 0.
    chest.name += fmt::format("_{}_{}", EnumName(manager->GetIsland()), place.name.substr(place.name.rfind('_') + 1));
  }
  // The chest is parented to the spawner, so it outlasts its marker.
  for (const auto& location : locations) location->Owner().Destroy();
}

}  // namespace world
