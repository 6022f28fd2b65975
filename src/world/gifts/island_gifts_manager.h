#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/character/character_dress_up_data.h"
#include "world/common.h"

namespace core {
class IslandGiftData;
}

namespace world {

class IslandGiftBox;
class MinigameActivity;

/// One of an island's gift boxes, and the minigame that pays it.
struct IslandGiftBoxSetup {
  static void Describe(Fields<IslandGiftBoxSetup>& fields);

  std::shared_ptr<core::IslandGiftData> BoxData() const;

  std::string eggSkinName;
  std::string giftSkinName = "General";
  int diamondsCount = 0;
  /// In seconds, before it is shortened.
  int unlockDuration = 0;
  Ref<MinigameActivity> targetMinigame;
  std::vector<core::CharacterDressUpData::SlotData> dressUpItems;
};

/// Offers an island's gift boxes as the prizes of its minigames: one a visit, each until it has been won once. A gift's
/// place in the list is its key in the save.
class IslandGiftsManager final : public core::Singleton<IslandGiftsManager> {
 public:
  static void Describe(Fields<IslandGiftsManager>& fields);

  /// With the index of a gift that has been collected.
  static inline Event<int> OnMinigameCompleted;

  static void TrySpawnGift(int giftIndex);
  void SpawnGift(int giftIndex);
  void ReassignMinigameAwardSpawning();

  void Created() override;

 private:
  void Destroyed() override { OnMinigameCompleted.Clear(); }

  void EnableGiftSpawning();
  void ConfirmCollection(int giftIndex);

  std::vector<IslandGiftBoxSetup> m_gifts;
  Template<IslandGiftBox> m_giftBoxPrefab;
};

}  // namespace world
