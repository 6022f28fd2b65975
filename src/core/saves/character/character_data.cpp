/*
 * Names the parts of the creature's record and reads them, starting from a new record when the
 * read gives nothing.
 */
#include "core/saves/character/character_data.h"

namespace core {

void CharacterData::Describe(Fields<CharacterData>& fields) {
  fields.Optional("playerData", &CharacterData::playerData);
  fields.Optional("carryingItemsData", &CharacterData::carryingItemsData);
  fields.Optional("dressUpData", &CharacterData::dressUpData);
  fields.Optional("dailyBonusData", &CharacterData::dailyBonusData);
}

void CharacterData::ReadFromFile() {
  *this = TryReadData().value_or(CharacterData());
  // Clothes of an older layout are replaced alone; the other parts stay as read.
  if (!dressUpData->isFormatted) dressUpData = std::make_shared<CharacterDressUpData>();
}

}  // namespace core
