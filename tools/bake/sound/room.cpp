#include "bake/sound/room.h"

#include <array>

namespace bake {
namespace {

// Delays in frames. They are primes, so that their echoes never pile up into a pitch.
constexpr std::array<size_t, 8> WALL_DELAYS = {1103, 1193, 1283, 1361, 1433, 1499, 1571, 1637};
constexpr std::array<size_t, 4> SCATTER_DELAYS = {563, 439, 337, 223};
constexpr size_t EAR_OFFSET = 26;
constexpr float TREBLE_LOSS = 0.35f;
constexpr float SCATTER = 0.6f;
constexpr double DIED_AWAY = -60;
// Keeps the feedback out of the denormal range, where arithmetic is a hundred times slower.
constexpr float NOISE_FLOOR = 1e-18f;

void AddWallEchoes(Samples& wet, const Samples& dry, size_t delay, double decaySeconds) {
  const float feedback = ToGain(DIED_AWAY * ToSeconds(delay) / decaySeconds);
  const float share = std::sqrt((1 - feedback * feedback) / WALL_DELAYS.size());
  Samples line(delay);
  float dulled = 0;
  for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    dulled = line[at] + (dulled - line[at]) * TREBLE_LOSS;
    wet[i] += dulled * share;
    line[at] = (i < dry.size() ? dry[i] : 0) + dulled * feedback + NOISE_FLOOR;
  }
}

void Scatter(Samples& wet, size_t delay) {
  Samples line(delay);
  for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    const float delayed = line[at];
    line[at] = wet[i] + delayed * SCATTER;
    wet[i] = delayed - line[at] * SCATTER;
  }
}

}  // namespace

Samples RoomEcho(const Samples& dry, double decaySeconds, int ear) {
  Samples wet(dry.size() + ToFrames(decaySeconds));
  for (size_t delay : WALL_DELAYS) AddWallEchoes(wet, dry, delay + EAR_OFFSET * ear, decaySeconds);
  for (size_t delay : SCATTER_DELAYS) Scatter(wet, delay + EAR_OFFSET * ear);
  return wet;
}

}  // namespace bake
