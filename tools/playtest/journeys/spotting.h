#pragma once

#include "playtest/player.h"

namespace world {
class Activity;
}

namespace minigames {
class SpotEnemy;
}

/// The spot game: walkers cross the stage's floors, and the child taps those who carry the items on the table.
namespace playtest {

/// How a player plays the spot game.
struct Spotter {
  /// Seconds of looking before each tap.
  float thinkingTime = 0;
  /// How far each tap lands from the middle of the walker, in pixels at 1280x720 (SlipOf).
  float miss = 0;
};

/// Walks into a waiting playhouse's ring, and returns once the first level's walkers are on their way.
void BeginSpot(Player& player, world::Activity& playhouse);
/// Taps a walker once it is well inside the stage.
void TapWalker(Player& player, const Spotter& spotter, bool isCarrier);
/// Taps every carrier of the level and then its diamond; returns when the next level's walkers walk, or the win popup
/// is up after the last.
void ClearSpotLevel(Player& player, const Spotter& spotter = {});
/// Clears every level, presses the win popup's button and returns with the creature free on the island.
void WinSpot(Player& player, const Spotter& spotter = {});

}  // namespace playtest
