/*
 * Formats a number of seconds as clock text.
 */
#pragma once

#include <algorithm>
#include <string>

#include <fmt/format.h>

namespace presentation {

/// "04:59", or from an hour on "01:04:59". Never negative.
inline std::string GetTimeString(int seconds) {
  constexpr int MINUTE = 60;
  constexpr int HOUR = 60 * MINUTE;
  const int shown = std::max(seconds, 0);
  // For 3899 seconds, 3899 % 3600 / 60 is 4 and 3899 % 60 is 59, giving "04:59"; the hour, 3899 /
  // 3600 = 1, then goes in front.
  const std::string withinHour = fmt::format("{:02}:{:02}", shown % HOUR / MINUTE, shown % MINUTE);
  return shown < HOUR ? withinHour : fmt::format("{:02}:{}", shown / HOUR, withinHour);
}

}  // namespace presentation
