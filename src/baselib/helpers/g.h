/*
 * Offers shared waits as compile-time constants and formats the wall clock's calendar fields at
 * the moment of each call.
 */
#pragma once

#include <string>

#include "baselib/common.h"
#include "engine/base/wall_clock.h"

namespace baselib {

/// Common waits for routines, and the present moment as text for file names.
class G {
 public:
  static constexpr Wait QuarterSeconds = Seconds(0.25f);
  static constexpr Wait HalfSeconds = Seconds(0.5f);
  static constexpr Wait OneSecond = Seconds(1);
  static constexpr Wait TwoSeconds = Seconds(2);
  static constexpr Wait ThreeSeconds = Seconds(3);
  static constexpr Wait FiveSeconds = Seconds(5);
  static constexpr Wait TenSeconds = Seconds(10);

  /// "2024-3-7".
  static std::string GetDateString() {
    const DateTime::Calendar now = WallClock::Now().ToCalendar();
    // Nothing is padded, so as text "2024-10-1" sorts before "2024-3-7".
    return fmt::format("{}-{}-{}", now.year, now.month, now.day);
  }

  /// "2024-3-7-18-5-9".
  static std::string GetTimeString() {
    // One reading serves all six fields; separate readings could straddle a change of second or
    // day.
    const DateTime::Calendar now = WallClock::Now().ToCalendar();
    return fmt::format("{}-{}-{}-{}-{}-{}", now.year, now.month, now.day, now.hour, now.minute, now.second);
  }
};

}  // namespace baselib
