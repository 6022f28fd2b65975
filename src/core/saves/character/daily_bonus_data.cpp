#include "core/saves/character/daily_bonus_data.h"

#include <utility>

#include "core/saves/saved_time.h"
#include "engine/assets/enum_names.h"
#include "engine/base/wall_clock.h"
#include "engine/storage/json_mapping.h"

namespace core {

void DailyBonusData::Describe(Fields<DailyBonusData>& fields) {
  fields.Optional("lastTimeTaken", &DailyBonusData::m_lastTimeTaken);
  fields.Optional("upcomingIndex", &DailyBonusData::m_upcomingIndex);
  fields.Optional("allDailyBonusTaken", &DailyBonusData::m_allDailyBonusTaken);
  fields.Note(JsonBounds::Of<DailyBonusData>());
}

int DailyBonusData::MendValues() {
  const int isDayOutOfRange = JsonBounds::Clamp(m_upcomingIndex, NO_DAY_LEFT, maxDailyBonuses - 1);
  const int mended = isDayOutOfRange + JsonBounds::Clamp(m_allDailyBonusTaken, 0, 1);
  // The last day's claim sets both, and no other sets either: one without the other would give the days left, or hold
  // them back, for good.
  const bool isTorn = (m_upcomingIndex == NO_DAY_LEFT) != (m_allDailyBonusTaken == 1);
  m_isDayUnknown = isDayOutOfRange != 0 || isTorn;
  return mended + (isTorn ? 1 : 0);
}

void DailyBonusData::FindUpcomingDay(const std::function<bool(std::string_view skin)>& isHeld) {
  if (!std::exchange(m_isDayUnknown, false)) return;
  // The first day belongs to the first run and gives no creature of its own.
  int day = 1;
  while (day < maxDailyBonuses && isHeld(EnumName(static_cast<DailyBonusBabySkinName>(day)))) ++day;
  const bool isAllTaken = day == maxDailyBonuses;
  // With none of them held, the calendar is as a new one, whose first day the first run or the day's scene takes.
  m_upcomingIndex = isAllTaken ? NO_DAY_LEFT : day == 1 ? 0 : day;
  m_allDailyBonusTaken = isAllTaken ? 1 : 0;
}

bool DailyBonusData::CanClaimDailyBonus() const {
  const bool isDayLeft = m_upcomingIndex >= 0 && m_upcomingIndex < maxDailyBonuses;
  return isDayLeft && SavedTime::Read(m_lastTimeTaken).Date() < WallClock::Now().Date();
}

void DailyBonusData::TakeDailyBonus() {
  m_lastTimeTaken = SavedTime::Now();
  if (++m_upcomingIndex < maxDailyBonuses) return;
  m_upcomingIndex = NO_DAY_LEFT;
  m_allDailyBonusTaken = 1;
}

}  // namespace core
