/*
 * Works on buffers of samples, mostly in place, with positions and lengths counted in frames.
 * TrimTail finishes through FitLength, so a trimmed sound also gets a fade at its new end.
 */
#include "bake/sound/samples.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double INAUDIBLE_BELOW_PEAK = -44;
constexpr double LONGEST_FADE_SECONDS = 0.25;
constexpr size_t FADED_SHARE = 5;

}  // namespace

void MixInto(Samples& target, const Samples& source, size_t at, float gain) {
  target.resize(std::max(target.size(), at + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[at + i] += source[i] * gain;
}

void Amplify(Channels& channels, float gain) {
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void TrimTail(Samples& samples) {
  // A peak of 1 puts the floor at about 0.0063. Silence has a floor of 0, which all its samples
  // meet, so it is cut to nothing.
  const float floor = Peak(samples) * ToGain(INAUDIBLE_BELOW_PEAK);
  size_t frames = samples.size();
  while (frames > 0 && std::abs(samples[frames - 1]) <= floor) --frames;
  FitLength(samples, frames);
}

void FitLength(Samples& samples, size_t frames) {
  samples.resize(frames);
  // A fifth of the length, but at most 11025 frames: one second (44100 frames) fades over 8820,
  // and from 1.25 seconds on the limit holds.
  const size_t fade = std::min(frames / FADED_SHARE, ToFrames(LONGEST_FADE_SECONDS));
  for (size_t i = 0; i < fade; ++i) samples[frames - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WrapIntoLoop(Samples& samples, size_t frames) {
  // The remainder lets a long tail go round more than once: in a loop of 100 frames, frame 250 is
  // added to frame 50.
  for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  samples.resize(frames);
}

// Each channel must hold at least `first + count` frames.
Samples Interleave(const Channels& channels, size_t first, size_t count) {
  Samples frames(count * channels.size());
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    for (size_t i = 0; i < count; ++i) frames[i * channels.size() + channel] = channels[channel][first + i];
  }
  return frames;
}

}  // namespace bake
