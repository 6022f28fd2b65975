#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "bake/sound/samples.h"

namespace bake {

/// A sound that glides through pitches while it swells and dies away.
struct Sweep {
  /// The pitches passed at even steps, as MIDI keys.
  std::vector<double> keys;
  double length = 0.2;
  /// Seconds until it is at its loudest.
  double attack = 0.004;
  /// How it falls from there: 0 holds, 1 fades evenly, more is a sharper knock.
  double decay = 1.5;
  /// Semitones by which the pitch trembles.
  double wobble = 0;
  /// The share of the loudness that trembles, 0 to 1.
  double flutter = 0;
  /// Trembles a second.
  double rate = 7;

  double HertzAt(double time) const;
  double LevelAt(double time) const;
};

/// The value at `progress` (0 to 1) of a path through evenly spaced points.
double AlongPath(std::span<const double> points, double progress);

/// A pure tone at `brightness` 0, reedier towards 1.
Samples Tone(const Sweep& sweep, double brightness);

/// Noise around the sweep's pitch: a hiss at `focus` 0.5, nearly a whistle at 20. With `grains` it is a crackle of
/// that many grains a second.
Samples Noise(const Sweep& sweep, double focus, double grains, uint32_t seed);

}  // namespace bake
