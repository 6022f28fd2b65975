#pragma once

#include <cstdint>

namespace engine {

/// The game's clocks. Logic always advances in whole frames of 1/60 s, however fast the machine draws.
class Time {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;
  static constexpr float STEP = 1.0f / FRAMES_PER_SECOND;
  /// A span counts as over when less than this is left, so that 0.5 s is exactly 30 frames in spite of rounding.
  static constexpr float TOLERANCE = 1e-4f;

  /// The game time that this frame covers: STEP times the scale.
  static float Delta() { return STEP * s_scale; }
  /// Game time since the start, in seconds.
  static double Now() { return s_now; }
  /// Time since the start whatever the scale; it also counts time spent in the background.
  static double RealNow() { return static_cast<double>(s_frame) / FRAMES_PER_SECOND + s_timeAway; }
  static std::int64_t Frame() { return s_frame; }

  static float Scale() { return s_scale; }
  static void SetScale(float scale) { s_scale = scale; }

  /// For the loop and its host.
  static void BeginFrame() {
    ++s_frame;
    s_now += static_cast<double>(s_scale) / FRAMES_PER_SECOND;
  }
  static void AddTimeAway(double seconds) { s_timeAway += seconds; }

 private:
  static inline std::int64_t s_frame = 0;
  static inline double s_now = 0;
  static inline double s_timeAway = 0;
  static inline float s_scale = 1;
};

}  // namespace engine
