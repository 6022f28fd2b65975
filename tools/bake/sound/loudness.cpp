/*
 * Measures loudness with libebur128 by feeding a Meter in small steps until the sound ends. The
 * overall figure is read once at the end, the loudest moment after each step.
 */
#include "bake/sound/loudness.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <ebur128.h>

namespace bake {
namespace {

// Also how far the window of LoudestMoment moves between two readings.
constexpr double METER_STEP_SECONDS = 0.025;

/// An EBU R 128 meter.
class Meter {
 public:
  Meter(const Channels& channels, int mode) : m_channels(channels) {
    // Making a meter rewrites tables that the library shares between all meters.
    static std::mutex tables;
    const std::lock_guard lock(tables);
    m_state = ebur128_init(static_cast<unsigned>(channels.size()), SAMPLE_RATE, mode);
    if (!m_state) throw std::runtime_error("cannot make a loudness meter");
  }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  ~Meter() { ebur128_destroy(&m_state); }

  /// Takes in the next few milliseconds; false at the end of the sound.
  bool Advance() {
    const size_t count = std::min(ToFrames(METER_STEP_SECONDS), m_channels[0].size() - m_position);
    if (count == 0) return false;
    // The interleaved copy is a temporary that lasts until this call returns. All channels must be
    // as long as the first.
    ebur128_add_frames_float(m_state, Interleave(m_channels, m_position, count).data(), count);
    m_position += count;
    return true;
  }

  ebur128_state* State() const { return m_state; }

 private:
  // Held by reference, so the channels must outlive the meter.
  const Channels& m_channels;
  ebur128_state* m_state;
  size_t m_position = 0;
};

}  // namespace

double OverallLoudness(const Channels& channels) {
  Meter meter(channels, EBUR128_MODE_I);
  while (meter.Advance()) continue;
  double loudness = -HUGE_VAL;
  ebur128_loudness_global(meter.State(), &loudness);
  return loudness;
}

double LoudestMoment(const Channels& channels, int milliseconds) {
  // This mode keeps 400 ms of sound, the longest window that can be asked for.
  Meter meter(channels, EBUR128_MODE_M);
  double loudest = -HUGE_VAL;
  while (meter.Advance()) {
    double loudness = -HUGE_VAL;
    // The window starts out filled with silence, so a sound shorter than it is averaged with that:
    // a steady 25 ms in a window of 100 ms reads about 6 dB lower.
    ebur128_loudness_window(meter.State(), milliseconds, &loudness);
    loudest = std::max(loudest, loudness);
  }
  return loudest;
}

double PeakLevel(const Channels& channels) {
  float peak = 0;
  for (const Samples& channel : channels) peak = std::max(peak, Peak(channel));
  // A peak of 0.5 gives about -6 dB, and silence minus infinity.
  return 20 * std::log10(peak);
}

}  // namespace bake
