#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment on the calendar, without a time zone, from the year 1 to 9999. The default is the very first.
class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

  struct Calendar {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  DateTime() = default;
  /// Moments outside the range become its first or last.
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixSeconds(double seconds);
  /// None for a day or time that does not exist.
  static std::optional<DateTime> From(const Calendar& calendar);
  /// Reads "MM/dd/yyyy HH:mm:ss" or "MM/dd/yyyy".
  static std::optional<DateTime> Parse(std::string_view text);

  /// Tenths of a microsecond since the first moment.
  std::int64_t Ticks() const { return m_ticks; }
  double UnixSeconds() const;
  Calendar ToCalendar() const;
  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  /// The midnight at which this day began.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }
  /// Negative when the other is later.
  double SecondsSince(DateTime other) const { return static_cast<double>(m_ticks - other.m_ticks) / TICKS_PER_SECOND; }

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t m_ticks = 0;
};

}  // namespace engine
