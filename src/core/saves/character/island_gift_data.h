#pragma once

#include <string>
#include <vector>

#include "core/common.h"
#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/island/island.h"

namespace core {

/// What a gift box holds, from the island where it is won until it is opened at home.
class IslandGiftData {
 public:
  static constexpr std::string_view GENERAL_SKIN = "General";

  static void Describe(Fields<IslandGiftData>& fields);
  /// After a read: 1 for an egg of no creature, which is kept as it is.
  int MendValues() const;

  IslandGiftData() = default;
  /// The wait, in seconds, is shortened here and once more when the box is placed.
  IslandGiftData(std::string giftSkinName, Island island, int duration);

  bool GiveEgg() const;
  /// Replaces "default" by "General", in the record too.
  const std::string& GiftSkinName();
  /// For a skin that the box does not have, such as one from a damaged file: the box is then a general one.
  void UseGeneralSkin() { m_giftSkinName = GENERAL_SKIN; }

  /// 0 when the stored text is no number.
  int DiamondsCount() const;
  void SetDiamondsCount(int count);
  void ReduceDiamondAwardCount(int count) { SetDiamondsCount(std::max(0, DiamondsCount() - count)); }

  std::string eggSkinName;
  std::vector<CharacterDressUpData::SlotData> dressUpItems;
  /// Where it was won, which decides the area that it is delivered to.
  Island initIsland = Island::Jungle;
  /// In seconds.
  int unlockDuration = 0;

 private:
  std::string m_giftSkinName;
  /// The number of diamonds, in binary digits.
  std::string m_acc;
};

}  // namespace core
