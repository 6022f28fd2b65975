#pragma once

#include <array>
#include <string>
#include <string_view>

namespace core {

/// One house of the home island and the creature that lives in it.
struct HomeAssignments {
  /// Stored in the home island's file, so it must never change.
  int HouseNumber;
  std::string_view BabyRigSkinName;
  /// The price in diamonds of each build step.
  std::array<int, 1> HouseUpgradePrices;
  /// In seconds, before GetResidentHatchDuration shortens it.
  float HatchDuration;
  int SatedDuration = 600;
  int HouseSpawnsKeys = 1;
};

/// The table of houses: who lives where, at what price, and how long the egg takes.
class HomeConfig {
 public:
  static constexpr int Minutes = 60;
  static constexpr int Hours = 60 * Minutes;
  static constexpr int Days = 24 * Hours;

  static constexpr HomeAssignments JungleAssignment1{1, "Tiger", {1}, 8};
  static constexpr HomeAssignments JungleAssignment2{2, "Zebra", {7}, 1 * Minutes};
  static constexpr HomeAssignments JungleAssignment3{3, "JungleFlower", {7}, 5 * Minutes};
  static constexpr HomeAssignments JungleAssignment4{4, "Giraffe", {7}, 0};
  static constexpr HomeAssignments JungleAssignment5{5, "Koala", {7}, 0};
  static constexpr HomeAssignments JungleAssignment6{6, "Elephant", {7}, 0};

  static constexpr HomeAssignments DesertAssignment1{7, "CactusFluff", {9}, 10 * Minutes};
  static constexpr HomeAssignments DesertAssignment2{8, "PinkyHeart", {9}, 15 * Minutes};
  static constexpr HomeAssignments DesertAssignment3{9, "FluffyCloudybear", {9}, 25 * Minutes};
  static constexpr HomeAssignments DesertAssignment4{10, "Rhino", {9}, 0};
  static constexpr HomeAssignments DesertAssignment5{11, "DesertFox", {9}, 0};
  static constexpr HomeAssignments DesertAssignment6{12, "Leopard", {9}, 0};

  static constexpr HomeAssignments IceAssignment1{13, "FluffyFrost", {12}, 2 * Hours};
  static constexpr HomeAssignments IceAssignment2{14, "CottonCandyfluff", {12}, 150 * Minutes};
  static constexpr HomeAssignments IceAssignment3{15, "FluffyDeer", {12}, 3 * Hours};
  static constexpr HomeAssignments IceAssignment4{16, "NatureFluffyElf", {12}, 0};
  static constexpr HomeAssignments IceAssignment5{17, "Lynx", {12}, 0};
  static constexpr HomeAssignments IceAssignment6{18, "GoldenSparkle", {12}, 0};

  static constexpr HomeAssignments FairytaleAssignment1{19, "RainbowFairyUnicat", {17}, 210 * Minutes};
  static constexpr HomeAssignments FairytaleAssignment2{20, "UnicatStarlight", {17}, 4 * Hours};
  static constexpr HomeAssignments FairytaleAssignment3{21, "Butterfly", {17}, 6 * Hours};
  static constexpr HomeAssignments FairytaleAssignment4{22, "PrincessFluffycrown", {17}, 0};
  static constexpr HomeAssignments FairytaleAssignment5{23, "FluffyDragonfly", {17}, 0};
  static constexpr HomeAssignments FairytaleAssignment6{24, "AngelBear", {17}, 0};

  static constexpr HomeAssignments DailyAssignment1{37, "FireFox", {15}, 40 * Minutes};
  static constexpr HomeAssignments DailyAssignment2{38, "Panda", {15}, 2 * Hours};
  static constexpr HomeAssignments DailyAssignment3{39, "SunnyBear", {15}, 200 * Minutes};
  static constexpr HomeAssignments DailyAssignment4{40, "DragonFluff", {15}, 280 * Minutes};
  static constexpr HomeAssignments DailyAssignment5{41, "CandyFluff", {15}, 6 * Hours};
  static constexpr HomeAssignments DailyAssignment6{42, "FluffyLightning", {15}, 440 * Minutes};

  static constexpr std::array Assignments{
      JungleAssignment1,    JungleAssignment2,    JungleAssignment3,    JungleAssignment4,    JungleAssignment5,
      JungleAssignment6,    DesertAssignment1,    DesertAssignment2,    DesertAssignment3,    DesertAssignment4,
      DesertAssignment5,    DesertAssignment6,    IceAssignment1,       IceAssignment2,       IceAssignment3,
      IceAssignment4,       IceAssignment5,       IceAssignment6,       FairytaleAssignment1, FairytaleAssignment2,
      FairytaleAssignment3, FairytaleAssignment4, FairytaleAssignment5, FairytaleAssignment6, DailyAssignment1,
      DailyAssignment2,     DailyAssignment3,     DailyAssignment4,     DailyAssignment5,     DailyAssignment6,
  };

  static int GetHousesCount() { return static_cast<int>(Assignments.size()); }
  static int GetTotalBabiesCount() { return GetHousesCount(); }

  /// -1 for a creature without a house.
  static int GetHouseNumber(std::string_view skinName);
  /// Whether the game has a creature of that name: each has a house.
  static bool IsCreature(std::string_view skinName);

  /// A number without a house gives the empty name, and 0 for each price and count.
  static std::string GetBabySkinName(int houseID);
  static int GetHousePrice(int houseID, int tierIndex);
  static int GetFirstHousePrice(int houseID) { return GetHousePrice(houseID, 0); }
  static int GetUpgradesCountForHouse(int houseID);
  static int GetKeySpawnCount(int houseID);

  /// Both in seconds, and -1 for a creature without a house.
  static float GetResidentHatchDuration(std::string_view residentName);
  /// The longest that GetResidentHatchDuration gives any creature.
  static float GetLongestResidentHatchDuration();
  static int GetResidentSatedDuration(std::string_view residentName);
};

}  // namespace core
