#include "home/daily_bonus/daily_bonus_tracker.h"

#include "core/saves/game_data.h"
#include "core/saves/progress/achievements_tracker.h"
#include "engine/scene/scenes.h"

namespace home {

using core::GameData;

namespace {

bool IsInTutorial() { return Scenes::Active().Name() == "Tutorial"; }

}  // namespace

void DailyBonusTracker::InitializeTracker() { m_data = GameData::GetDailyBonusData(); }

bool DailyBonusTracker::IsEnabled() const {
  // The tutorial cannot deliver a creature, so playing it again must not use up a later day.
  if (IsInTutorial() && m_data->UpcomingIndex() != 0) return false;
  return m_data->CanClaimDailyBonus();
}

int DailyBonusTracker::TryGetAvailableDayIndex(bool& isAvailable) {
  isAvailable = IsEnabled();
  if (m_data->UpcomingIndex() == 0 && !IsInTutorial()) m_data->TakeDailyBonus();
  return m_data->UpcomingIndex();
}

void DailyBonusTracker::TrackBonusTaken() {
  m_data->TakeDailyBonus();
  core::AchievementsTracker::TrackDailyBonus(m_data->UpcomingIndex());
  Save();
}

void DailyBonusTracker::Save() const { GameData::SetDailyBonusData(m_data); }

}  // namespace home
