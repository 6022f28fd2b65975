#include "core/saves/home/home_island_data.h"

#include <climits>

#include "core/foundation/home_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

namespace {

constexpr int LONGEST_GIFT_WAIT = 300;
constexpr float GIFT_WAIT_FACTOR = 0.3f;

}  // namespace

void HomeIslandData::Describe(Fields<HomeIslandData>& fields) {
  fields.Optional("housesData", &HomeIslandData::housesData);
  fields.Optional("giftsData", &HomeIslandData::giftsData);
  fields.Optional("visited", &HomeIslandData::visited);
  fields.Optional("initialDiamondCollected", &HomeIslandData::initialDiamondCollected);
  fields.Optional("initialDesertGiftCollected", &HomeIslandData::m_initialDesertGiftCollected);
  fields.Optional("initialIceGiftCollected", &HomeIslandData::m_initialIceGiftCollected);
  fields.Optional("initialFairyTaleGiftCollected", &HomeIslandData::m_initialFairyTaleGiftCollected);
  fields.Optional("initialDailyBonusGiftCollected", &HomeIslandData::m_initialDailyBonusGiftCollected);
  fields.Note(JsonBounds::Of<HomeIslandData>());
}

int HomeIslandData::MendValues() {
  // A house is read through the first record of its number, so a second one, as a mended number may leave, would hide
  // its creature or hold it twice. They become one, with the resident that came furthest and the highest tier.
  const auto progress = [](const HouseData& house) {
    return house.residentData ? house.residentData->StoredStatus() : ResidentData::ResidentStatus::NOT_YET_FOUND;
  };
  int mended = 0;
  for (auto house = housesData.begin(); house != housesData.end(); ++house) {
    for (auto other = std::next(house); other != housesData.end();) {
      if ((*other)->houseID != (*house)->houseID) {
        ++other;
        continue;
      }
      if (progress(**other) > progress(**house)) (*house)->residentData = (*other)->residentData;
      (*house)->currentTier = std::max((*house)->currentTier, (*other)->currentTier);
      other = housesData.erase(other);
      ++mended;
    }
  }
  // A box is opened and removed by its id, so a second box of one id would be removed in place of the first, which
  // would then be lost while the opened one came back. A box that holds what one before it of its id holds is that
  // box again; any other takes an id of its own.
  for (auto box = giftsData.begin(); box != giftsData.end(); ++box) {
    for (auto other = std::next(box); other != giftsData.end();) {
      if ((*other)->id != (*box)->id) {
        ++other;
        continue;
      }
      ++mended;
      if (ToJson(*(*other)->boxData) == ToJson(*(*box)->boxData)) {
        other = giftsData.erase(other);
      } else {
        (*other)->id = NextGiftBoxId();
        ++other;
      }
    }
  }
  for (const auto& box : giftsData) mended += box->MendAwards();
  return mended;
}

std::shared_ptr<HouseData> HomeIslandData::TryGetHouseData(int houseID) const {
  return FindRecord(housesData, &HouseData::houseID, houseID);
}

void HomeIslandData::SetHouseData(std::shared_ptr<HouseData> target) {
  if (const auto stored = TryGetHouseData(target->houseID)) {
    stored->OverwriteData(*target);
  } else {
    housesData.push_back(std::move(target));
  }
}

std::shared_ptr<ResidentData> HomeIslandData::GetResidentData(const std::string& skinName) const {
  for (const auto& house : housesData) {
    if (house->residentData->skin == skinName) return house->residentData;
  }
  return std::make_shared<ResidentData>(skinName);
}

int HomeIslandData::GetHatchedBabiesCount() const {
  const auto isHatched = [](const auto& house) { return house->residentData->IsHatched(); };
  return static_cast<int>(std::ranges::count_if(housesData, isHatched));
}

int HomeIslandData::GetFullyUpgradedHousesCount() const {
  const auto isFullyUpgraded = [](const auto& house) {
    return house->currentTier >= HomeConfig::GetUpgradesCountForHouse(house->houseID);
  };
  return static_cast<int>(std::ranges::count_if(housesData, isFullyUpgraded));
}

void HomeIslandData::AddBabies() {
  for (const auto& house : housesData) house->residentData->StoreStatus(ResidentData::ResidentStatus::GROWN);
}

std::shared_ptr<HomeGiftBoxData> HomeIslandData::CreateHomeGiftBoxData(std::shared_ptr<IslandGiftData> data,
                                                                       Vec3 position) {
  int& wait = data->unlockDuration;
  wait = wait > LONGEST_GIFT_WAIT ? LONGEST_GIFT_WAIT : static_cast<int>(static_cast<float>(wait) * GIFT_WAIT_FACTOR);

  const auto box = giftsData.emplace_back(std::make_shared<HomeGiftBoxData>(NextGiftBoxId(), wait));
  box->position = position;
  box->boxData = std::move(data);
  return box;
}

int HomeIslandData::NextGiftBoxId() const {
  // Past the highest, not the last: the boxes of a file written by other means may stand in any order.
  int highest = -1;
  for (const auto& box : giftsData) highest = std::max(highest, box->id);
  if (highest < INT_MAX) return highest + 1;
  int id = 0;
  while (FindRecord(giftsData, &HomeGiftBoxData::id, id)) ++id;
  return id;
}

void HomeIslandData::SetGiftBoxData(std::shared_ptr<HomeGiftBoxData> data) {
  if (const auto stored = FindRecord(giftsData, &HomeGiftBoxData::id, data->id)) {
    std::ranges::replace(giftsData, stored, data);
  } else {
    giftsData.push_back(std::move(data));
  }
}

void HomeIslandData::RemoveGiftBoxData(const HomeGiftBoxData& data) {
  std::erase(giftsData, FindRecord(giftsData, &HomeGiftBoxData::id, data.id));
}

bool HomeIslandData::WasInitialGiftCollected(HomeType type) const {
  const Flag flag = InitialGiftFlag(type);
  return flag && this->*flag;
}

void HomeIslandData::InitialGiftCollected(HomeType type) {
  if (const Flag flag = InitialGiftFlag(type)) this->*flag = true;
}

HomeIslandData::Flag HomeIslandData::InitialGiftFlag(HomeType type) {
  switch (type) {
    case HomeType::Desert:
      return &HomeIslandData::m_initialDesertGiftCollected;
    case HomeType::Ice:
      return &HomeIslandData::m_initialIceGiftCollected;
    case HomeType::FairyTale:
      return &HomeIslandData::m_initialFairyTaleGiftCollected;
    case HomeType::DailyBonus:
      return &HomeIslandData::m_initialDailyBonusGiftCollected;
    default:
      return nullptr;
  }
}

}  // namespace core
