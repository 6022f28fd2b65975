/*
 * Keeps a moment as a count of ticks from the start of year 1, and converts calendars, text and
 * Unix seconds to and from that count. Moments made here go through FromTicks, which holds them
 * between the first tick and the last of year 9999. Calendars and text that name no real moment
 * give an empty result instead of being clamped.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

using namespace std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr sys_days FIRST_DAY = year{1} / January / 1;
constexpr std::int64_t TICKS_PER_DAY = DateTime::TICKS_PER_SECOND * DateTime::SECONDS_PER_DAY;

constexpr std::int64_t TicksAt(sys_days day) { return (day - FIRST_DAY).count() * TICKS_PER_DAY; }

// One tick before year 10000 begins.
constexpr std::int64_t LAST_TICK = TicksAt(year{LAST_YEAR + 1} / January / 1) - 1;
// A default sys_days is 1 January 1970.
constexpr std::int64_t UNIX_EPOCH = TicksAt(sys_days{});

bool IsWithin(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime moment;
  moment.m_ticks = std::clamp<std::int64_t>(ticks, 0, LAST_TICK);
  return moment;
}

DateTime DateTime::FromUnixSeconds(double seconds) { return FromTicks(UNIX_EPOCH).AddSeconds(seconds); }

std::optional<DateTime> DateTime::From(const Calendar& c) {
  if (!IsWithin(c.year, 1, LAST_YEAR) || !IsWithin(c.month, 1, 12) || !IsWithin(c.day, 1, 31)) return {};
  if (!IsWithin(c.hour, 0, 23) || !IsWithin(c.minute, 0, 59) || !IsWithin(c.second, 0, 59)) return {};
  const year_month_day date = year{c.year} / c.month / c.day;
  // Catches days that the plain ranges let through, such as 30 February.
  if (!date.ok()) return {};
  return FromTicks(TicksAt(date) + ((c.hour * 60 + c.minute) * 60 + c.second) * TICKS_PER_SECOND);
}

// Takes month/day/year, alone or followed by a space and hour:minute:second.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The character at each index must follow the number of the same index.
  constexpr std::string_view SEPARATORS = "// ::";
  constexpr std::size_t YEAR = 2;

  Calendar c;
  int* const numbers[] = {&c.month, &c.day, &c.year, &c.hour, &c.minute, &c.second};
  const char* next = text.data();
  const char* const end = next + text.size();
  for (std::size_t i = 0;; ++i) {
    const auto [after, error] = std::from_chars(next, end, *numbers[i]);
    if (error != std::errc{}) return {};
    // Text may end only after the year or after the seconds: "3/14/2020" is read, while "3/14/2020
    // 9:30" ends at index 4 and is refused.
    if (after == end) return i == YEAR || i == SEPARATORS.size() ? From(c) : std::nullopt;
    // The first test also guards the index, as nothing may follow the seconds.
    if (i == SEPARATORS.size() || *after != SEPARATORS[i]) return {};
    next = after + 1;
  }
}

double DateTime::UnixSeconds() const { return SecondsSince(FromTicks(UNIX_EPOCH)); }

DateTime::Calendar DateTime::ToCalendar() const {
  const year_month_day date = FIRST_DAY + days{m_ticks / TICKS_PER_DAY};
  // Seconds into the day: 45296 comes out as 12:34:56.
  const int second = static_cast<int>(m_ticks % TICKS_PER_DAY / TICKS_PER_SECOND);
  return {int{date.year()},
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          second / 3600,
          second / 60 % 60,
          second % 60};
}

std::string DateTime::ToString() const {
  const Calendar c = ToCalendar();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, c.hour, c.minute, c.second);
}

DateTime DateTime::Date() const { return FromTicks(m_ticks - m_ticks % TICKS_PER_DAY); }

DateTime DateTime::AddSeconds(double seconds) const {
  constexpr auto WHOLE_RANGE = static_cast<double>(LAST_TICK);
  // Clamped before rounding, since a huge double has no integer to round to; FromTicks then clamps
  // the sum.
  return FromTicks(m_ticks + std::llround(std::clamp(seconds * TICKS_PER_SECOND, -WHOLE_RANGE, WHOLE_RANGE)));
}

}  // namespace engine
