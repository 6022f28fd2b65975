#include "core/saves/home/house_data.h"

#include <climits>

#include "engine/storage/json_mapping.h"

namespace core {

void HouseData::Describe(Fields<HouseData>& fields) {
  fields.Optional("name", &HouseData::name);
  fields.Optional("houseID", &HouseData::houseID);
  fields.Optional("currentTier", &HouseData::currentTier);
  fields.Optional("residentData", &HouseData::residentData);
  fields.Note(JsonBounds::Of<HouseData>());
}

int HouseData::MendValues() { return JsonBounds::Clamp(currentTier, 0, INT_MAX); }

void HouseData::UpdateData(std::string houseName, int id, int tier) {
  name = std::move(houseName);
  houseID = id;
  currentTier = tier;
}

}  // namespace core
