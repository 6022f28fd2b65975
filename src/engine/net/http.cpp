/*
 * Decides which addresses count as web addresses, and writes times in the fixed form that HTTP
 * headers use.
 */
#include "engine/net/http.h"

#include <array>

#include <fmt/format.h>
#include <strings.h>

namespace engine {

bool IsHttpUrl(const std::string& url) {
  const auto startsWith = [&](std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return startsWith("http://") || startsWith("https://");
}

std::string FormatHttpDate(std::chrono::sys_seconds time) {
  using namespace std::chrono;
  constexpr std::array DAYS{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Rounding down keeps the clock positive before 1970: one second before it is 23:59:59 of the
  // previous day.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", DAYS[weekday(midnight).c_encoding()],
                     unsigned{date.day()}, MONTHS[unsigned{date.month()} - 1], int{date.year()}, clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

}  // namespace engine
