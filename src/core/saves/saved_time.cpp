/*
 * Every text is read through Read, so damaged text counts as the default date everywhere instead
 * of failing.
 */
#include "core/saves/saved_time.h"

#include <algorithm>
#include <limits>

#include "engine/base/wall_clock.h"

namespace core {

std::string SavedTime::Now() { return WallClock::Now().ToString(); }

DateTime SavedTime::Read(std::string_view text) { return DateTime::Parse(text).value_or(DateTime()); }

std::string SavedTime::MovedBack(std::string_view text, double seconds) {
  return Read(text).AddSeconds(-seconds).ToString();
}

double SavedTime::SecondsSince(std::string_view text) { return WallClock::Now().SecondsSince(Read(text)); }

int SavedTime::WholeSeconds(double seconds) {
  constexpr double LIMIT = std::numeric_limits<int>::max();
  // Clamped before the cast, since casting a double beyond int's range is undefined.
  return static_cast<int>(std::clamp(seconds, -LIMIT, LIMIT));
}

}  // namespace core
