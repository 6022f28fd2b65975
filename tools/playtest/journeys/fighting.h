#pragma once

#include "playtest/player.h"

namespace world {
class EggBailout;
class Fighting;
}  // namespace world

/// Chasing off an island's rascals.
namespace playtest {

/// Walks up to a fight, and taps its enemies until none is left.
void WinFight(Player& player, world::Fighting& fight);
/// Wins the fight, and returns with the egg in the basket and the creature free.
void RescueEgg(Player& player, world::EggBailout& rescue);
/// Every egg that is still caged on this island.
void RescueIslandEggs(Player& player);

}  // namespace playtest
