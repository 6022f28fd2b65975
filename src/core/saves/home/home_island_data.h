#pragma once

#include <memory>
#include <string>

#include "core/saves/home/home_gift_box_data.h"
#include "core/saves/home/home_type.h"
#include "core/saves/home/house_data.h"
#include "core/saves/object_data_base.h"
#include "core/saves/record_list.h"

namespace core {

/// The home island: its houses, the gift boxes waiting there, and what can be found only once.
class HomeIslandData final : public ObjectDataBase<HomeIslandData> {
 public:
  static void Describe(Fields<HomeIslandData>& fields);

  void ReadFromFile() override { *this = TryReadData().value_or(HomeIslandData()); }
  void SaveToFile() override { WriteData(*this); }
  void ResetData() override { *this = HomeIslandData(); }

  /// Null when there is none.
  std::shared_ptr<HouseData> TryGetHouseData(int houseID) const;
  /// A house that is stored already takes over all but the resident; any other record is itself added.
  void SetHouseData(std::shared_ptr<HouseData> target);
  /// For a skin that no house holds, a new resident that is stored nowhere.
  std::shared_ptr<ResidentData> GetResidentData(const std::string& skinName) const;
  int GetHatchedBabiesCount() const;
  int GetFullyUpgradedHousesCount() const;
  /// For developers: every resident is grown at once, unannounced.
  void AddBabies();

  /// Places a gift, whose wait is shortened in the gift itself and begins now.
  std::shared_ptr<HomeGiftBoxData> CreateHomeGiftBoxData(std::shared_ptr<IslandGiftData> data, Vec3 position);
  /// These go by the box's id.
  void SetGiftBoxData(std::shared_ptr<HomeGiftBoxData> data);
  void RemoveGiftBoxData(const HomeGiftBoxData& data);

  /// After a read: one record a house, and one box an id.
  int MendValues();

  /// The jungle has no such gift.
  bool WasInitialGiftCollected(HomeType type) const;
  void InitialGiftCollected(HomeType type);

  RecordList<HouseData> housesData;
  RecordList<HomeGiftBoxData> giftsData;
  bool visited = false;
  bool initialDiamondCollected = false;

 private:
  using Flag = bool HomeIslandData::*;

  static Flag InitialGiftFlag(HomeType type);
  /// One that no box has.
  int NextGiftBoxId() const;

  bool m_initialDesertGiftCollected = false;
  bool m_initialIceGiftCollected = false;
  bool m_initialFairyTaleGiftCollected = false;
  bool m_initialDailyBonusGiftCollected = false;
};

}  // namespace core
