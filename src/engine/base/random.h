#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// A repeatable stream of random numbers, the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}

  /// The stream that decides play: `Random::Game().Range(0, 3)`. What is mere decoration draws from its own.
  static Random& Game();
  /// A separate stream that follows from the run's seed and the given name alone.
  static Random ForRun(std::string_view purpose);
  static void SeedRun(std::uint64_t seed);

  std::uint64_t Next();
  /// In [0, 1).
  float Value();
  bool Chance(float probability) { return Value() < probability; }
  float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
  /// In [first, end); first when that is empty.
  int Range(int first, int end);
  Vec2 InsideCircle();
  Vec3 InsideSphere();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
  }

 private:
  std::uint64_t m_state;
};

}  // namespace engine
