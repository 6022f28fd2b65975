#pragma once

#include "playtest/player.h"

namespace world {
class Activity;
}

/// The climbing game.
namespace playtest {

/// Walks into a waiting launcher's ring, and returns once the creature is ready to jump.
void BeginClimb(Player& player, world::Activity& launcher);
/// Thinks for so long, taps the next platform's side or the other one, that many pixels from the middle of its half,
/// and returns when the jump is over.
void Jump(Player& player, bool isCorrect = true, float thinkingTime = 0, Vec2 miss = {});
/// Climbs to the top and presses the win button, each press that far off, and returns with the creature free on the
/// island.
void WinClimb(Player& player, float thinkingTime = 0, Vec2 miss = {});

}  // namespace playtest
