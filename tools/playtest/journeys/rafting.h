#pragma once

#include "playtest/player.h"

/// The raft ride on the jungle's river.
namespace playtest {

/// How a child rides: the time taken over each tap, and how far off the obstacle the finger lands.
struct Rider {
  float thinkingTime = 0;
  float missPixels = 0;
};

/// Walks into the ring by the raft, and returns once the ride is uncovered.
void BoardRaft(Player& player);
/// Taps what would hit the raft, nearest first, the hearts while one is missing, the snails that slow the river, and
/// the final diamond. Returns whether
/// the diamond was tapped, or false once the ride is lost.
bool RideRaft(Player& player, const Rider& rider = {});
/// Rides to the end, taps the diamond, and returns once Home is uncovered with the creature free.
void WinRaft(Player& player, const Rider& rider = {});
/// Taps nothing until the lose popup is up.
void SinkRaft(Player& player);

}  // namespace playtest
