#pragma once

#include <string_view>

#include "core/saves/island/island.h"

namespace core {

/// Hears of the player's milestones, and records when every baby has hatched and every house is built.
class AchievementsTracker {
 public:
  static void TrackAfterHatched(std::string_view creatureName);
  static void TrackAfterHouseUpgraded(std::string_view houseName);
  static void TrackDailyBonus(int day);
  static void TrackAfterKeyUnlock(Island island, IslandZoneId zoneId);

 private:
  static void CheckAndReportCompletion();
};

}  // namespace core
