#pragma once

#include "playtest/player.h"

/// How a small child's finger lands.
namespace playtest {

/// Where a tap lands beside what it aims at: this many pixels off at 1280x720, and in proportion to the short side on
/// other screens. Its direction goes round a ring of eight from one tap to the next: the four sides, then the
/// diagonals.
Vec2 SlipOf(int tap, float pixels);

/// How many directions the ring of slips has.
constexpr int SLIP_WAYS = 8;

/// Waits for a popup's button, looks at it for a moment, taps it and waits for it to go.
void Choose(Player& player, const char* button);

}  // namespace playtest
