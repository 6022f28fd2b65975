#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/common.h"
#include "engine/base/date_time.h"

namespace core {

/// Each member is spelled as the creature's skin, and is the creature of the day of its place in the calendar.
enum class DailyBonusBabySkinName { Black, FireFox, Panda, SunnyBear, DragonFluff, CandyFluff, FluffyLightning };

/// How far the player has come in the calendar that gives one creature a day.
class DailyBonusData {
 public:
  static constexpr int maxDailyBonuses = 7;
  static constexpr int NO_DAY_LEFT = -1;

  static void Describe(Fields<DailyBonusData>& fields);

  /// The next day to claim, from 0, or NO_DAY_LEFT.
  int UpcomingIndex() const { return m_upcomingIndex; }
  /// 1 once every day has been claimed, else 0.
  int TakenAll() const { return m_allDailyBonusTaken; }

  /// Once per calendar date; missed days do not pile up.
  bool CanClaimDailyBonus() const;
  void TakeDailyBonus();
  /// After a read: a day of the calendar or NO_DAY_LEFT, and a flag of 0 or 1. A day out of range, or one that the flag
  /// gainsays, is not known until FindUpcomingDay.
  int MendValues();
  /// Where the file did not tell the next day, it becomes the first from the second whose creature is held nowhere: the
  /// days are claimed in turn and each creature comes from its day alone, so none is then lost or given twice.
  void FindUpcomingDay(const std::function<bool(std::string_view skin)>& isHeld);

 private:
  std::string m_lastTimeTaken = DateTime().ToString();
  int m_upcomingIndex = 0;
  int m_allDailyBonusTaken = 0;
  /// Not saved.
  bool m_isDayUnknown = false;
};

}  // namespace core
