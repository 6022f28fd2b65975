#pragma once

#include "bake/sound/samples.h"

namespace bake {

/// The loudness of a whole piece in LUFS, pauses left out; minus infinity for silence.
double OverallLoudness(const Channels& channels);

/// The loudness in LUFS of the loudest stretch of that length, which is what the ear judges a short sound by.
double LoudestMoment(const Channels& channels, int milliseconds);

/// The highest sample of any channel, in dB below full scale.
double PeakLevel(const Channels& channels);

}  // namespace bake
