#pragma once

#include <string_view>

#include "playtest/player.h"

/// Named play-throughs. They read the game to decide where to press, as a child reads the screen, and change it by
/// finger, keys and the clock alone.
namespace playtest {

/// "start", "tutorial", or the first game of its kind on the island, from walking up to it until it has begun:
/// "bridge", "jumper", "matching", "spot" or "wardrobe".
void PlayJourney(Player& player, std::string_view name);

/// From the splash or the menu, through the Play button, until the scene that it opens is uncovered and its
/// calendar, if it shows one, is claimed.
void StartPlaying(Player& player);

}  // namespace playtest
