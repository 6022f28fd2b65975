/*
 * Brings a clip to the usual loudness of its kind, encodes it, and judges the result. The checks
 * run on the decoded Ogg, not on the samples that went in, so they cover what encoding changed. A
 * fault is returned as text in the result and not thrown.
 */
#include "bake/sound/clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/sound/loudness.h"
#include "bake/sound/ogg.h"

namespace bake {
namespace {

constexpr int MOMENT_MILLISECONDS = 400;
constexpr double SILENCE = -70;
constexpr double HIGHEST_PEAK = -1;
// Encoding moves peaks a little.
constexpr double HIGHEST_PEAK_BEFORE_ENCODING = -2;
constexpr double SHORTEST_MUSIC_SECONDS = 30;
constexpr double SEAM_SECONDS = 0.01;
constexpr float SEAM_TOLERANCE = 2;
constexpr float INAUDIBLE_STEP = 0.002f;

/// In LUFS.
struct LoudnessRange {
  double least;
  double usual;
  double most;
};

LoudnessRange RangeOf(ClipKind kind) {
  if (kind == ClipKind::Music) return {-24, -23, -22};
  if (kind == ClipKind::Footstep) return {-34, -31, -28};
  return {-23, -19, -17};
}

double Loudness(const Channels& channels, ClipKind kind) {
  if (kind == ClipKind::Music) return OverallLoudness(channels);
  // An effect's one channel is heard on two speakers at half the power each, so it compares with music as it is.
  return LoudestMoment(channels, MOMENT_MILLISECONDS);
}

/// A seam clicks when the step across it is much larger than the steps just before and after.
bool SeamClicks(const Samples& loop) {
  // Looks at the steps within SEAM_SECONDS of both ends, or fewer in a shorter loop. If the
  // steepest is 0.01, the seam may jump by 0.02; in near silence INAUDIBLE_STEP is the limit
  // instead.
  float steepest = 0;
  for (size_t i = 1; i < std::min(loop.size(), ToFrames(SEAM_SECONDS)); ++i) {
    const size_t back = loop.size() - i;
    steepest = std::max({steepest, std::abs(loop[i] - loop[i - 1]), std::abs(loop[back] - loop[back - 1])});
  }
  return std::abs(loop.front() - loop.back()) > std::max(INAUDIBLE_STEP, steepest * SEAM_TOLERANCE);
}

std::string FindFault(const Clip& clip, const FinishedClip& finished, const Channels& heard) {
  const LoudnessRange range = RangeOf(clip.kind);
  if (finished.peak > HIGHEST_PEAK)
    return fmt::format("its peak of {:.1f} dB is above {}", finished.peak, HIGHEST_PEAK);
  if (finished.loudness < range.least || finished.loudness > range.most) {
    return fmt::format("with a peak of {:.1f} dB its loudness is {:.1f} LUFS, outside {} to {}", finished.peak,
                       finished.loudness, range.least, range.most);
  }
  if (clip.kind == ClipKind::Music && finished.seconds < SHORTEST_MUSIC_SECONDS) {
    return fmt::format("it lasts {:.1f} s; a tune needs {}", finished.seconds, SHORTEST_MUSIC_SECONDS);
  }
  if (clip.isLoop && std::ranges::any_of(heard, SeamClicks)) return "its loop clicks";
  return "";
}

}  // namespace

FinishedClip Finish(Clip clip) {
  const double loudness = Loudness(clip.channels, clip.kind);
  // Written as a negation so that a loudness that is not a number counts as silent too.
  if (!(loudness > SILENCE)) return {.fault = "it is silent"};
  // The gain stops where the peak would pass its limit. An effect at -30 LUFS with level 0 wants
  // 11 dB, but a peak of -8 dB leaves room for 6; it ends near -24, below the least of -23, and
  // FindFault reports it.
  const double wanted = RangeOf(clip.kind).usual + clip.level - loudness;
  Amplify(clip.channels, ToGain(std::min(wanted, HIGHEST_PEAK_BEFORE_ENCODING - PeakLevel(clip.channels))));

  FinishedClip finished{.ogg = EncodeOgg(clip.channels)};
  const Channels heard = DecodeOgg(finished.ogg);
  finished.seconds = ToSeconds(heard[0].size());
  finished.loudness = Loudness(heard, clip.kind);
  finished.peak = PeakLevel(heard);
  finished.fault = FindFault(clip, finished, heard);
  return finished;
}

}  // namespace bake
