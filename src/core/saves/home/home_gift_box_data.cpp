#include "core/saves/home/home_gift_box_data.h"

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

}  // namespace core
