#pragma once

namespace core {

/// An area of the home island.
enum class HomeType { Any, Jungle, Desert, Ice, DailyBonus, FairyTale };

}  // namespace core
