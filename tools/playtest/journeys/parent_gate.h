#pragma once

#include <vector>

#include "playtest/player.h"

/// How a grown-up gets through the parental gate.
namespace playtest {

/// The three digits that the open gate asks for, read from its words as a grown-up reads them.
std::vector<int> GateDigits();

/// Taps those keys of the gate's keypad, one after another.
void TapDigits(Player& player, const std::vector<int>& digits);

}  // namespace playtest
