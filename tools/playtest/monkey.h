#pragma once

#include "engine/base/random.h"
#include "playtest/player.h"

namespace playtest {

/// Plays at random, but the same way for the same seed: taps, holds, drags, keys, pauses, waits and clock jumps. It
/// never agrees to quit.
class Monkey {
 public:
  explicit Monkey(Player& player) : m_player(player), m_random(Random::ForRun("monkey")) {}

  void Play(int count);

 private:
  void Act();
  /// Anywhere, or as often on something that answers to a touch.
  Vec2 Aim();
  void DeclineToQuit();

  Player& m_player;
  Random m_random;
};

}  // namespace playtest
