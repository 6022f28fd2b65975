#include "home/daily_bonus/daily_bonus_data.h"

#include "core/saves/saved_time.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/json_mapping.h"

namespace home {

void DailyBonusData::Describe(Fields<DailyBonusData>& fields) {
  fields.Optional("lastTimeTaken", &DailyBonusData::m_lastTimeTaken);
  fields.Optional("upcomingIndex", &DailyBonusData::m_upcomingIndex);
  fields.Optional("allDailyBonusTaken", &DailyBonusData::m_allDailyBonusTaken);
  fields.Note(JsonBounds::Of<DailyBonusData>());
}

int DailyBonusData::MendValues() {
  const int mended = JsonBounds::Clamp(m_upcomingIndex, NO_DAY_LEFT, maxDailyBonuses - 1) +
                     JsonBounds::Clamp(m_allDailyBonusTaken, 0, 1);
  // The last day's claim sets both, and no other sets either: one without the other would give the days left, or hold
  // them back, for good.
  const bool isTorn = (m_upcomingIndex == NO_DAY_LEFT) != (m_allDailyBonusTaken == 1);
  return mended + (isTorn ? 1 : 0);
}

bool DailyBonusData::CanClaimDailyBonus() const {
  const bool isDayLeft = m_upcomingIndex >= 0 && m_upcomingIndex < maxDailyBonuses;
  return isDayLeft && core::SavedTime::Read(m_lastTimeTaken).Date() < WallClock::Now().Date();
}

void DailyBonusData::TakeDailyBonus() {
  m_lastTimeTaken = core::SavedTime::Now();
  if (++m_upcomingIndex < maxDailyBonuses) return;
  m_upcomingIndex = NO_DAY_LEFT;
  m_allDailyBonusTaken = 1;
}

}  // namespace home
