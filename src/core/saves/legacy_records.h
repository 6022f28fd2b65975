#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <string>
#include <vector>

#include "core/common.h"
#include "core/saves/record_list.h"

// Records of earlier layouts, which no present file holds.

namespace core {

struct IslandMinigameData {
  int minigameIndex = 0;
  bool giftBoxTaken = false;
};

struct FirstTimeVisitData {
  std::string islandName;
  bool hasBeenVisited = false;
};

struct FollowerData {
  std::string skinName;
  Vec3 lastSeenLocalPosition{0};
};

struct GiftboxData {
  std::vector<FollowerData> eggs;
  int diamondCount = 0;
  int keyCount = 0;
};

struct EggData {
  explicit EggData(std::string skin) : skinName(std::move(skin)) {}

  std::string skinName;
};

/// The bag that CarryingItemsData replaced.
struct BackpackData {
  void AddEgg(const std::string& skinName) {
    if (!FindRecord(eggs, &EggData::skinName, skinName)) eggs.push_back(std::make_shared<EggData>(skinName));
  }
  void RemoveEgg(std::shared_ptr<EggData> egg) { std::erase(eggs, egg); }

  RecordList<EggData> eggs;
  RecordList<GiftboxData> giftboxes;
};

}  // namespace core
