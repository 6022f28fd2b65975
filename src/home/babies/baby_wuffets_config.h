#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <array>
#include <string_view>

namespace home {

/// How many seconds one kind of egg takes.
struct BabyWuffetConfigData {
  std::string_view SkinName;
  float TimeToHatch;
};

/// Hatch times by skin. The houses do not go by these, but by HomeConfig.
class BabyWuffetsConfig {
 public:
  static constexpr BabyWuffetConfigData TigerData{"Tiger", 9};
  static constexpr BabyWuffetConfigData ZebraData{"Zebra", 20};
  static constexpr BabyWuffetConfigData CactusFluffData{"CactusFluff", 300};
  static constexpr BabyWuffetConfigData FluffyCloudybearData{"FluffyCloudybear", 600};
  static constexpr BabyWuffetConfigData PinkyHeartData{"PinkyHeart", 60};
  static constexpr BabyWuffetConfigData PrincessFluffycrownData{"PrincessFluffycrown", 120};
  static constexpr std::array BabyWuffetsData{
      TigerData, ZebraData, CactusFluffData, FluffyCloudybearData, PinkyHeartData, PrincessFluffycrownData};

  /// 0 for a skin that is not listed.
  static float GetHatchTime(std::string_view skin);
};

}  // namespace home
