#pragma once

#include "playtest/player.h"

namespace playtest {

/// Lets the monkey loose in the open minigame for at most this many moves, stopping as soon as it has left by itself,
/// then leaves as a child would: by the pause popup's leave, the win popup's OK or the back key.
void MonkeyThenLeaveTheMinigame(Player& player, int moves);

/// From wherever the game stands, as a child would: back to the game from the menu, through the rest of the first run,
/// out of a minigame, every window and panel shut by its no, OK or close button, else by the back key (declining to
/// quit), then home by ship.
void GoHome(Player& player);

/// How many minigame and HUD popups are open.
int OpenPopups();

}  // namespace playtest
