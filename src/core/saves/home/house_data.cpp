#include "core/saves/home/house_data.h"

#include <climits>

#include "engine/storage/json_mapping.h"
#include "home/houses/home_config.h"

namespace core {

void HouseData::Describe(Fields<HouseData>& fields) {
  fields.Optional("name", &HouseData::name);
  fields.Optional("houseID", &HouseData::houseID);
  fields.Optional("currentTier", &HouseData::currentTier);
  fields.Optional("residentData", &HouseData::residentData);
  fields.Note(JsonBounds::Of<HouseData>());
}

int HouseData::MendValues() {
  // A house goes by its number, and a number of no house would leave its resident where no house finds it; the
  // resident's skin still tells which house that is.
  int mended = JsonBounds::Clamp(currentTier, 0, INT_MAX);
  const int skinsHouse = home::HomeConfig::GetHouseNumber(residentData ? residentData->skin : std::string());
  if (home::HomeConfig::GetBabySkinName(houseID).empty() && skinsHouse != -1) {
    houseID = skinsHouse;
    ++mended;
  }
  return mended;
}

void HouseData::UpdateData(std::string houseName, int id, int tier) {
  name = std::move(houseName);
  houseID = id;
  currentTier = tier;
}

}  // namespace core
