#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;

/// One channel of sound, full scale being 1.
using Samples = std::vector<float>;

/// Channels of equal length: one for an effect, left and right for music.
using Channels = std::vector<Samples>;

inline size_t ToFrames(double seconds) { return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE)); }
inline double ToSeconds(size_t frames) { return static_cast<double>(frames) / SAMPLE_RATE; }
inline float ToGain(double decibels) { return static_cast<float>(std::pow(10.0, decibels / 20)); }

/// The frequency of a MIDI key, which may lie between two keys.
inline double ToHertz(double key) { return 440 * std::exp2((key - 69) / 12); }
inline double ToKey(double hertz) { return 69 + 12 * std::log2(hertz / 440); }

/// Adds `source` to `target` from frame `at` on, lengthening `target` as needed.
void MixInto(Samples& target, const Samples& source, size_t at, float gain);

void Amplify(Channels& channels, float gain);

float Peak(const Samples& samples);

/// Cuts off the end that is too quiet to hear.
void TrimTail(Samples& samples);

/// Cuts or pads to an exact length, fading out so that the cut does not click.
void FitLength(Samples& samples, size_t frames);

/// Makes a loop of the given length: what rings on past its end is heard over its start, as on a second time round.
void WrapIntoLoop(Samples& samples, size_t frames);

/// Interleaves a stretch of the channels, as the codecs and meters want them.
Samples Interleave(const Channels& channels, size_t first, size_t count);

}  // namespace bake
