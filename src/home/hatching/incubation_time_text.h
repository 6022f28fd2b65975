#pragma once

#include <string>

#include "core/saves/saved_time.h"
#include "engine/base/date_time.h"
#include "presentation/widgets/time_text.h"

namespace home {

/// A countdown's usual text, with whole days set apart: "1.02:03:04". Only a clock that was set back gives days.
inline std::string IncubationTimeText(double seconds) {
  constexpr int DAY = engine::DateTime::SECONDS_PER_DAY;
  constexpr int HOUR = 60 * 60;
  const int whole = core::SavedTime::WholeSeconds(seconds);
  if (whole < DAY) return presentation::GetTimeString(whole);
  return fmt::format("{}.{:02}:{}", whole / DAY, whole % DAY / HOUR, presentation::GetTimeString(whole % HOUR));
}

}  // namespace home
