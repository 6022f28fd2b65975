/*
 * Synthesises tones and noise that follow the pitch and loudness of a Sweep, asking it for both at
 * each frame. Tone adds up sine waves, while Noise sends random samples through two filters
 * centred on the pitch. The random numbers start from the given seed, so the same arguments give
 * the same sound again.
 */
#include "bake/sound/sweep.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double RELEASE_SECONDS = 0.012;
constexpr double GRAIN_SECONDS = 0.004;
constexpr double HIGHEST_HERTZ = 12000;
constexpr int OVERTONES = 6;

/// A two-pole band-pass filter that stays stable while its centre moves.
class BandPass {
 public:
  // Carries its state from one sample to the next, so each stream needs its own filter. `focus`
  // must be above 0; a higher one narrows the band, and the gain at the centre equals it. `hertz`
  // must stay below half the sample rate, where the tangent runs off to infinity; HertzAt's limit
  // sees to that.
  double Filter(double input, double hertz, double focus) {
    const double step = std::tan(std::numbers::pi * hertz / SAMPLE_RATE);
    const double band = (m_band + step * (input - m_low)) / (1 + step * (step + 1 / focus));
    m_low += 2 * step * band;
    m_band = 2 * band - m_band;
    return band;
  }

 private:
  double m_band = 0;
  double m_low = 0;
};

}  // namespace

double AlongPath(std::span<const double> points, double progress) {
  // With three points, a progress of 0.75 gives place 1.5, halfway between the second and the
  // third. There must be at least one point.
  const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
}

double Sweep::HertzAt(double time) const {
  // The wobble is added to the key, not to the hertz, so it is equally wide at low and high
  // pitches.
  return std::min(HIGHEST_HERTZ, ToHertz(AlongPath(keys, time / length) + wobble * std::sin(TURN * rate * time)));
}

double Sweep::LevelAt(double time) const {
  // Rises along a quarter of a sine wave, then falls by a power. With length 0.2, attack 0.004 and
  // decay 1.5, half the fall is left at 0.102 seconds, and 0.5 to the power 1.5 gives 0.35.
  const double shape = time < attack ? std::sin(time / attack * TURN / 4)
                                     : std::pow(std::max(0.0, (length - time) / (length - attack)), decay);
  // Brings the last 12 milliseconds down to 0 whatever the decay, as a sound that holds would
  // otherwise end in a click.
  const double release = std::min(1.0, (length - time) / RELEASE_SECONDS);
  return shape * release * (1 - flutter * (1 - std::cos(TURN * rate * time)) / 2);
}

Samples Tone(const Sweep& sweep, double brightness) {
  Samples samples(ToFrames(sweep.length));
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double hertz = sweep.HertzAt(ToSeconds(i));
    double value = 0;
    double weight = 1;
    // Overtones from half the sample rate up would fold back as false pitches. At brightness 0 the
    // weight drops to 0 after the first, which leaves a pure sine.
    for (int overtone = 1; overtone <= OVERTONES && weight > 0 && overtone * hertz < SAMPLE_RATE / 2.0; ++overtone) {
      value += weight * std::sin(phase * overtone) / overtone;
      weight *= brightness;
    }
    samples[i] = static_cast<float>(value * sweep.LevelAt(ToSeconds(i)));
    // The phase is summed step by step because the pitch moves; working it out from time and
    // current pitch would make the wave jump.
    phase += TURN * hertz / SAMPLE_RATE;
  }
  return samples;
}

Samples Noise(const Sweep& sweep, double focus, double grains, uint32_t seed) {
  std::mt19937 generator(seed);
  const auto draw = [&] { return static_cast<double>(generator()) / std::mt19937::max(); };
  // A grain falls to about 37% of its strength in 176 frames.
  const double grainFade = std::exp(-1 / (GRAIN_SECONDS * SAMPLE_RATE));
  Samples samples(ToFrames(sweep.length));
  // Two in a row leave little of the hiss far above the centre, which is harsh on small speakers.
  BandPass first, second;
  double grain = 1;
  for (size_t i = 0; i < samples.size(); ++i) {
    // At 441 grains a second each frame has a 1% chance to start one, at a strength from 0.5 to 1.
    // Without grains the strength stays 1, a steady hiss.
    if (grains > 0) grain = draw() < grains / SAMPLE_RATE ? (1 + draw()) / 2 : grain * grainFade;
    const double hertz = sweep.HertzAt(ToSeconds(i));
    const double band = second.Filter(first.Filter((2 * draw() - 1) * grain, hertz, focus), hertz, focus);
    // A higher band is wider and lets more through.
    samples[i] = static_cast<float>(band / std::sqrt(hertz) * sweep.LevelAt(ToSeconds(i)));
  }
  return samples;
}

}  // namespace bake
