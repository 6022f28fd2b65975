#pragma once

#include <memory>
#include <string>

#include "core/saves/home/resident_data.h"

namespace core {

/// One house of the home island: how far it is built, and who lives there.
struct HouseData {
  static void Describe(Fields<HouseData>& fields);
  /// After a read: no tier below the first, and the number of the resident's house where the number is another.
  int MendValues();

  void UpdateData(std::string houseName, int id, int tier);
  void UpdateData(int tier) { currentTier = tier; }
  /// The resident stays.
  void OverwriteData(const HouseData& target) { UpdateData(target.name, target.houseID, target.currentTier); }

  std::string name;
  /// Its number in HomeConfig.
  int houseID = 0;
  /// The build steps done.
  int currentTier = 0;
  std::shared_ptr<ResidentData> residentData = std::make_shared<ResidentData>();
};

}  // namespace core
