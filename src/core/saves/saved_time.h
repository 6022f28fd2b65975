#pragma once

#include <string>
#include <string_view>

#include "core/common.h"
#include "engine/base/date_time.h"

namespace core {

/// Moments as the saves keep them: the device's local time as text, to the second.
class SavedTime {
 public:
  static std::string Now();
  /// The default date for a text that is empty or damaged.
  static DateTime Read(std::string_view text);
  static std::string MovedBack(std::string_view text, double seconds);

  /// Negative when the clock has been set back.
  static double SecondsSince(std::string_view text);
  /// Cuts towards zero. The centuries since the default date do not fit an int, and become the nearest that does.
  static int WholeSeconds(double seconds);
};

}  // namespace core
