#pragma once

#include "core/saves/character/daily_bonus_data.h"
#include "core/saves/game_data.h"

namespace test {

/// Takes today's bonus, so that a new save's calendar does not open and hold the creature.
inline void SkipCalendar() { core::GameData::GetDailyBonusData()->TakeDailyBonus(); }

}  // namespace test
