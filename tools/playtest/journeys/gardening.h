#pragma once

#include "playtest/player.h"

namespace world {
class Activity;
class SideActivity;
}  // namespace world

/// Starting activities, and the work in an island's gardens.
namespace playtest {

/// Walks into the ring of a waiting activity, and returns once it has begun.
void BeginActivity(Player& player, world::Activity& activity);

/// Holds the can of a watering that has begun over one of its plants, until that blooms.
void WaterPlant(Player& player, world::Activity& watering, int plantIndex);
/// Begins the watering unless it is running, waters every plant, and returns with the diamonds paid.
void DoWatering(Player& player, world::Activity& watering);

/// Walks into a ripe patch, and returns once its diamond has been collected.
void HarvestPatch(Player& player, world::SideActivity& patch);

}  // namespace playtest
