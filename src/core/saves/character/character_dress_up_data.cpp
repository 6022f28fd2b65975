/*
 * Names the saved fields of the worn clothes and changes what is worn, clearing the old entries
 * before a new one is added.
 */
#include "core/saves/character/character_dress_up_data.h"

#include "core/saves/game_data.h"

namespace core {

void CharacterDressUpData::SlotData::Describe(Fields<SlotData>& fields) {
  fields.Optional("mixedCatIndex", &SlotData::mixedCatIndex);
  fields.Optional("slotIndex", &SlotData::slotIndex);
  fields.Optional("itemIndexInSlot", &SlotData::itemIndexInSlot);
  fields.Optional("isNew", &SlotData::isNew);
}

void CharacterDressUpData::Describe(Fields<CharacterDressUpData>& fields) {
  fields.Optional("currentSkinName", &CharacterDressUpData::currentSkinName);
  fields.Optional("slotData", &CharacterDressUpData::slotData);
  fields.Optional("isFormatted", &CharacterDressUpData::isFormatted);
}

// Taking off through a mixed tab removes everything put on through that tab, whatever slot it is
// in; every other call empties the one plain slot, so a new item replaces the old. With (100, 3,
// 5) and (100, 5, 2) worn, the call (100, 3, 0) removes both.
void CharacterDressUpData::AddMixedDressUpData(int mixedCatIndex, int standaloneCatIndex, int itemIndex) {
  const bool isTakingOff = itemIndex == 0;
  if (isTakingOff && mixedCatIndex > 0) {
    std::erase_if(slotData, [&](const SlotData& slot) { return slot.mixedCatIndex == mixedCatIndex; });
  } else {
    std::erase_if(slotData, [&](const SlotData& slot) { return slot.slotIndex == standaloneCatIndex; });
  }
  if (isTakingOff) return;

  slotData.push_back({.mixedCatIndex = mixedCatIndex, .slotIndex = standaloneCatIndex, .itemIndexInSlot = itemIndex});
  GameData::SetDressUpData(shared_from_this());
  GameData::SaveCharacter();
}

}  // namespace core
