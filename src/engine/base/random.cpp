/*
 * Turns one 64-bit state into every kind of draw, all of them built on Next, with the run's seed
 * behind both Game and ForRun.
 */
#include "engine/base/random.h"

namespace engine {
namespace {

std::uint64_t runSeed = 1;

template <class Vector>
Vector InsideUnitBall(Random& random) {
  Vector point;
  // Points outside the ball are drawn again, which fills it evenly but makes the number of draws
  // vary.
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
  } while (SquaredLength(point) > 1);
  return point;
}

}  // namespace

Random& Random::Game() {
  static Random game(runSeed);
  return game;
}

Random Random::ForRun(std::string_view purpose) {
  Random random(runSeed);
  // Letters are mixed in one by one, so their order counts; an empty purpose gives the stream that
  // Game starts with.
  for (const unsigned char letter : purpose) random = Random(random.Next() ^ letter);
  return random;
}

void Random::SeedRun(std::uint64_t seed) {
  runSeed = seed;
  Game() = Random(seed);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int Random::Range(int first, int end) {
  if (end <= first) return first;
  // Subtracted in 64 bits, since the distance between two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
  return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

Vec2 Random::InsideCircle() { return InsideUnitBall<Vec2>(*this); }

Vec3 Random::InsideSphere() { return InsideUnitBall<Vec3>(*this); }

}  // namespace engine
