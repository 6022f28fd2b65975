/*
 * Groups four parts of the creature's record, each behind a shared pointer, to be read, saved and
 * reset together.
 */
#pragma once

#include <memory>

#include "core/saves/character/carrying_items_data.h"
#include "core/saves/character/character_dress_up_data.h"
#include "core/saves/character/daily_bonus_data.h"
#include "core/saves/character/player_data.h"
#include "core/saves/object_data_base.h"

namespace core {

/// Everything that travels with the creature between scenes and runs.
class CharacterData : public ObjectDataBase<CharacterData> {
 public:
  static void Describe(Fields<CharacterData>& fields);

  void ReadFromFile() override;
  void SaveToFile() override { WriteData(*this); }
  // Brings new parts, so a pointer to a part that was taken earlier goes on showing the old
  // values.
  void ResetData() override { *this = CharacterData(); }

  std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
  std::shared_ptr<CarryingItemsData> carryingItemsData = std::make_shared<CarryingItemsData>();
  // AddMixedDressUpData calls shared_from_this, which throws unless a shared pointer owns the
  // object.
  std::shared_ptr<CharacterDressUpData> dressUpData = std::make_shared<CharacterDressUpData>();
  std::shared_ptr<DailyBonusData> dailyBonusData = std::make_shared<DailyBonusData>();
};

}  // namespace core
