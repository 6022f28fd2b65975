/*
 * Turns events of play into lasting milestones: a hatching or a house upgrade sets off a recount
 * of the whole game, while daily bonuses and key unlocks are at most logged.
 */
#include "core/saves/progress/achievements_tracker.h"

#include "core/foundation/config.h"
#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"

namespace core {

void AchievementsTracker::TrackAfterHatched(std::string_view) {
  if (Config::TRACKING_ENABLED) CheckAndReportCompletion();
}

void AchievementsTracker::TrackAfterHouseUpgraded(std::string_view) {
  if (Config::TRACKING_ENABLED) CheckAndReportCompletion();
}

void AchievementsTracker::TrackDailyBonus(int day) {
  if (day != 1 && Config::VERBOSE_LOGS) {
    Log::Info("AchievementsTracker::TrackDailyBonus Achievement, DailyBonusClaimed, Day_{}", day);
  }
}

void AchievementsTracker::TrackAfterKeyUnlock(Island, IslandZoneId) {
  if (Config::VERBOSE_LOGS) Log::Info("AchievementsTracker::TrackAfterKeyUnlock() !!!!!!!!!!!!!!!!!! ");
}

void AchievementsTracker::CheckAndReportCompletion() {
  // The counts come from GameData, so a change has to be recorded there before its event is
  // tracked.
  const bool areAllHatched = GameData::GetHatchedBabiesCount() == HomeConfig::GetTotalBabiesCount();
  const bool areAllUpgraded = GameData::GetFullyUpgradedHousesCount() == HomeConfig::GetHousesCount();
  // Flags are set here but not cleared: one stays true even if a later count falls short.
  if (areAllHatched) GameData::SetAllHatchedIsReported(true);
  if (areAllUpgraded) GameData::SetAllUpgradedIsReported(true);
  if (areAllHatched && areAllUpgraded) GameData::SetAllCompletedIsReported(true);
  GameData::SaveAchievements();
}

}  // namespace core
