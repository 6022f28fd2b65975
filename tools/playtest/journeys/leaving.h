#pragma once

#include "playtest/player.h"

namespace playtest {

/// Lets the monkey loose in the open minigame for at most this many moves, stopping as soon as it has left by itself,
/// then leaves as a child would: by the pause popup's leave, the win popup's OK or the back key.
void MonkeyThenLeaveTheMinigame(Player& player, int moves);

/// How many minigame and HUD popups are open.
int OpenPopups();

}  // namespace playtest
