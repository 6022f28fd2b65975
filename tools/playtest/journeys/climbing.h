#pragma once

#include "playtest/player.h"

namespace world {
class Activity;
}

/// The climbing game.
namespace playtest {

/// Walks into a waiting launcher's ring, and returns once the creature is ready to jump.
void BeginClimb(Player& player, world::Activity& launcher);
/// Thinks for so long, taps the next platform's side or the other one, and returns when the jump is over.
void Jump(Player& player, bool isCorrect = true, float thinkingTime = 0);
/// Climbs to the top, and returns with the creature free on the island.
void WinClimb(Player& player, float thinkingTime = 0);

}  // namespace playtest
