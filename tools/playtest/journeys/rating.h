#pragma once

#include "playtest/player.h"

namespace playtest {

/// At Home, when the game asks to be rated: a grown-up passes the gate, stays at the store's page long enough to earn
/// the reward and comes back, and the creature collects the diamonds. When the game does not ask, nothing happens.
void RateTheGame(Player& player);

}  // namespace playtest
