#pragma once

#include "playtest/player.h"

/// The whole game, played to its end.
namespace playtest {

/// Whether the saves hold the end of the game: every house built, and a grown creature living in each.
bool IsEverythingDone();

/// From wherever the game stands, the splash and a half-played first run included, to the end of the game. It reads the
/// screen and the island it is on to choose what to do next, as a child does, and never watches a video: every diamond
/// is earned on the islands, from the babies and from gifts. The clock is moved on to the next day for the calendar,
/// and over every wait for an egg or a box.
void PlayEverything(Player& player);

}  // namespace playtest
