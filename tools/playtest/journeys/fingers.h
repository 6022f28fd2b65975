#pragma once

#include "playtest/player.h"

/// How a small child's finger lands.
namespace playtest {

/// Where a tap lands beside what it aims at: this many pixels off at 1280x720, and in proportion on other screens. Its
/// direction goes round a ring of six from one tap to the next.
Vec2 SlipOf(int tap, float pixels);

/// Waits for a popup's button, looks at it for a moment, taps it and waits for it to go.
void Choose(Player& player, const char* button);

}  // namespace playtest
