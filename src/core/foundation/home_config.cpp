/*
 * Answers questions about houses and their creatures by searching one constant table, by house
 * number or by creature name. The other lookups build on the same row search, and each chooses its
 * own answer for a missing row.
 */
#include "core/foundation/home_config.h"

#include <algorithm>

#include "core/common.h"

namespace core {

namespace {

constexpr float LONGEST_SCALED_HATCH = 10 * HomeConfig::Minutes;
constexpr float CAPPED_HATCH = 5 * HomeConfig::Minutes;
constexpr float HATCH_FACTOR = 0.3f;

// Searches by value because house numbers are no indices: they jump from 24 to 37. The pointer
// leads into the static table, so it stays valid, and is null when nothing matches.
template <class Key>
const HomeAssignments* FindRow(Key HomeAssignments::*column, Key key) {
  const auto row = std::ranges::find(HomeConfig::Assignments, key, column);
  return row == HomeConfig::Assignments.end() ? nullptr : &*row;
}

const HomeAssignments* FindRow(int houseNumber) { return FindRow(&HomeAssignments::HouseNumber, houseNumber); }
const HomeAssignments* FindRow(std::string_view skinName) {
  return FindRow(&HomeAssignments::BabyRigSkinName, skinName);
}

}  // namespace

int HomeConfig::GetHouseNumber(std::string_view skinName) {
  if (const HomeAssignments* row = FindRow(skinName)) return row->HouseNumber;
  Log::Info("{}", skinName);
  return -1;
}

bool HomeConfig::IsCreature(std::string_view skinName) { return FindRow(skinName) != nullptr; }

std::string HomeConfig::GetBabySkinName(int houseID) {
  const HomeAssignments* row = FindRow(houseID);
  return std::string(row ? row->BabyRigSkinName : "");
}

int HomeConfig::GetHousePrice(int houseID, int tierIndex) {
  // An unknown house has 0 steps, so no index passes and the row below is never null. With one
  // price per house, only index 0 passes.
  const bool isStep = tierIndex >= 0 && tierIndex < GetUpgradesCountForHouse(houseID);
  return isStep ? FindRow(houseID)->HouseUpgradePrices[tierIndex] : 0;
}

int HomeConfig::GetUpgradesCountForHouse(int houseID) {
  const HomeAssignments* row = FindRow(houseID);
  return row ? static_cast<int>(row->HouseUpgradePrices.size()) : 0;
}

int HomeConfig::GetKeySpawnCount(int houseID) {
  const HomeAssignments* row = FindRow(houseID);
  return row ? row->HouseSpawnsKeys : 0;
}

float HomeConfig::GetResidentHatchDuration(std::string_view residentName) {
  const HomeAssignments* row = FindRow(residentName);
  if (!row) return -1;
  // The limit itself is still scaled: 600 seconds become 180, while 900 become 300. A duration of
  // 0 stays 0.
  return row->HatchDuration > LONGEST_SCALED_HATCH ? CAPPED_HATCH : row->HatchDuration * HATCH_FACTOR;
}

float HomeConfig::GetLongestResidentHatchDuration() {
  float longest = 0;
  for (const HomeAssignments& row : Assignments) {
    // Compares the shortened durations, not the table's, so the result is at most 300 seconds with
    // the present limits.
    longest = std::max(longest, GetResidentHatchDuration(row.BabyRigSkinName));
  }
  return longest;
}

int HomeConfig::GetResidentSatedDuration(std::string_view residentName) {
  if (const HomeAssignments* row = FindRow(residentName)) return row->SatedDuration;
  Log::Error("{} baby wuffet not found", residentName);
  return -1;
}

}  // namespace core
