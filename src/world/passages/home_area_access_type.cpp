/*
 * Pairs a home area with the island whose bomb opens it: Ice, for example, asks for the Desert
 * bomb. None, DesertIce and Jungle have no pair and give false.
 */
#include "world/passages/home_area_access_type.h"

#include "core/saves/game_data.h"

namespace world {

bool IsCarryingBombFor(HomeAreaAccessType type) {
  const auto carried = core::GameData::GetCarryingItemsData();
  switch (type) {
    case HomeAreaAccessType::Desert:
      return carried->IsContainingBomb(core::Island::Jungle);
    case HomeAreaAccessType::Ice:
      return carried->IsContainingBomb(core::Island::Desert);
    case HomeAreaAccessType::Fairytale:
      return carried->IsContainingBomb(core::Island::Ice);
    default:
      return false;
  }
}

}  // namespace world
