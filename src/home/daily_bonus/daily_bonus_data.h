#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "home/common.h"

namespace home {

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
  /// After a read: a day of the calendar or NO_DAY_LEFT, and a flag of 0 or 1.
  int MendValues();

 private:
  std::string m_lastTimeTaken = DateTime().ToString();
  int m_upcomingIndex = 0;
  int m_allDailyBonusTaken = 0;
};

}  // namespace home
