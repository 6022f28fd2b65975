#pragma once

#include <functional>
#include <string_view>

#include "playtest/player.h"

/// Getting about on the islands, by taps on the ground.
namespace playtest {

/// When a walk is over.
struct Arrival {
  /// How near to the point is near enough.
  float within = 1;
  /// Ends it early, such as once an activity has taken the creature over.
  std::function<bool()> until;
};

/// Whether the scene is uncovered and the creature would answer a tap.
bool CanWalk();
/// Claims the daily bonus, if the calendar is what holds it.
void WaitUntilFree(Player& player);
Vec3 CreaturePosition();

/// Walks round scenery, shores and exits until the creature stands there, and waits whenever something holds it.
/// It taps nothing but bare ground. Fails when it can get no nearer.
void WalkTo(Player& player, Vec3 point, const Arrival& arrival = {});
/// Whether WalkTo would find a way to within that distance.
bool CanReach(Vec3 point, float within = 1);

/// Takes the ship to "Home" or an island, by way of Home if it must, and returns with the creature ashore and free.
/// Returns false, with the creature in that game, where a game takes it on its way to a ship.
[[nodiscard]] bool TrySailingTo(Player& player, std::string_view scene);
/// The same, where a game on the way is a failure.
void SailTo(Player& player, std::string_view scene);

}  // namespace playtest
