#include "core/saves/home/house_data.h"

#include <climits>

#include "core/foundation/home_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

void HouseData::Describe(Fields<HouseData>& fields) {
  fields.Optional("name", &HouseData::name);
  fields.Optional("houseID", &HouseData::houseID);
  fields.Optional("currentTier", &HouseData::currentTier);
  fields.Optional("residentData", &HouseData::residentData);
  fields.Note(JsonBounds::Of<HouseData>());
}

int HouseData::MendValues() {
  // No build step lies below the first: every reader takes a lower tier as a house not built yet, and the resident,
  // which lives beside the tier, keeps its state.
  int mended = JsonBounds::Clamp(currentTier, 0, INT_MAX);
  // A house goes by its number, and its plot names the resident after it. The game writes the resident's skin beside
  // the number of its house, so where they disagree the number was changed: a number of no house would leave the
  // resident where no house finds it, and one of another house would hand that house this creature's state.
  const int skinsHouse = HomeConfig::GetHouseNumber(residentData ? residentData->skin : std::string());
  if (skinsHouse != -1 && skinsHouse != houseID) {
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
