/*
 * Measures an egg's time from its saved start date, set on creation and again by ResetTimer.
 */
#include "home/board/hatchery_egg_data.h"

#include <algorithm>

#include "core/saves/saved_time.h"
#include "engine/base/wall_clock.h"

namespace home {

using core::SavedTime;

HatcheryEggData::HatcheryEggData(int queueNum, std::string skinName, float timeInSeconds)
    : eggSkinName(std::move(skinName)),
      queueNumber(queueNum),
      startDate(SavedTime::Now()),
      endDate(engine::WallClock::Now().AddSeconds(timeInSeconds).ToString()),
      totalSeconds(timeInSeconds) {}

void HatcheryEggData::ResetTimer() { startDate = SavedTime::Now(); }

float HatcheryEggData::SecondsPassed() const {
  // With totalSeconds 60 and 90 seconds gone this gives 60, so the time remaining stops at 0.
  return std::min(static_cast<float>(SavedTime::SecondsSince(startDate)), totalSeconds);
}

}  // namespace home
