#include "core/saves/home/home_gift_box_data.h"

#include <algorithm>

#include "core/saves/saved_time.h"

namespace core {

void HomeGiftBoxData::Describe(Fields<HomeGiftBoxData>& fields) {
  fields.Optional("position", &HomeGiftBoxData::position);
  fields.Optional("boxData", &HomeGiftBoxData::boxData);
  fields.Optional("id", &HomeGiftBoxData::id);
  fields.Optional("timestamp", &HomeGiftBoxData::timestamp);
  fields.Optional("dur", &HomeGiftBoxData::dur);
}

HomeGiftBoxData::HomeGiftBoxData(int boxId, int duration) : id(boxId), timestamp(SavedTime::Now()), dur(duration) {}

int HomeGiftBoxData::GetTimePassed() const { return SavedTime::WholeSeconds(SavedTime::SecondsSince(timestamp)); }

int HomeGiftBoxData::GetTimeRemaining() const {
  return SavedTime::WholeSeconds(static_cast<double>(dur) - GetTimePassed());
}

void HomeGiftBoxData::ReduceWaitTime(int seconds) { timestamp = SavedTime::MovedBack(timestamp, seconds); }

int HomeGiftBoxData::MendAwards() {
  // The diamonds are shown first, clothes as diamonds too, and the box closes once every place has been taken: a box
  // with more than the egg leaves room for would be removed with its creature still inside.
  const int room = MAX_AWARDS - 1;
  const int diamonds = boxData->DiamondsCount();
  const int clothes = static_cast<int>(boxData->dressUpItems.size());
  if (!boxData->GiveEgg() || diamonds + clothes <= room) return 0;
  boxData->SetDiamondsCount(std::min(diamonds, room));
  boxData->dressUpItems.resize(room - std::min(diamonds, room));
  return 1;
}

}  // namespace core
