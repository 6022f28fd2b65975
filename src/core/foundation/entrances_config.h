#pragma once

#include <array>

#include "core/saves/island/island.h"

namespace core {

/// The way into one zone of an island.
struct EntranceData {
  core::Island TargetIsland;
  core::IslandZoneId IslandZoneId;
  int KeysPrice;
};

/// The table of what each entrance costs in keys.
class EntrancesConfig {
  using enum core::Island;
  using enum core::IslandZoneId;

 public:
  static constexpr EntranceData TutorialEntranceHome{Home, Main, 1};
  static constexpr EntranceData HomeEntranceJungle{Jungle, Main, 1};
  static constexpr EntranceData HomeEntranceDesert{Desert, Main, 3};
  static constexpr EntranceData HomeEntranceIce{Ice, Main, 4};
  static constexpr EntranceData HomeEntranceFairytale{Fairytale, Main, 6};
  static constexpr EntranceData JungleEntranceSub1{Jungle, Sub1, 2};
  static constexpr EntranceData DesertEntranceSub1{Desert, Sub1, 2};
  static constexpr EntranceData DesertEntranceSub2{Desert, Sub2, 3};
  static constexpr EntranceData IceEntranceSub1{Ice, Sub1, 2};
  static constexpr EntranceData IceEntranceSub2{Ice, Sub2, 3};
  static constexpr EntranceData FairytaleEntranceSub1{Fairytale, Sub1, 1};
  static constexpr EntranceData FairytaleEntranceSub2{Fairytale, Sub2, 3};

  static constexpr std::array Entrances{
      TutorialEntranceHome,  HomeEntranceJungle, HomeEntranceDesert,    HomeEntranceIce,
      HomeEntranceFairytale, JungleEntranceSub1, DesertEntranceSub1,    DesertEntranceSub2,
      IceEntranceSub1,       IceEntranceSub2,    FairytaleEntranceSub1, FairytaleEntranceSub2,
  };

  /// 0, with a line in the log, for an entrance that the table lacks.
  static int GetEntrancePrice(core::Island targetIsland, core::IslandZoneId targetZoneId);
};

}  // namespace core
