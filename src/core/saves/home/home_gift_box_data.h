#pragma once

#include <memory>
#include <string>

#include "core/saves/character/island_gift_data.h"

namespace core {

/// A gift box that stands on the home island and waits, by the device's clock, to be opened.
struct HomeGiftBoxData {
  static void Describe(Fields<HomeGiftBoxData>& fields);

  /// The awards that an opened box shows at once; the box closes when they are taken.
  static constexpr int MAX_AWARDS = 3;

  HomeGiftBoxData() = default;
  /// The wait begins now.
  HomeGiftBoxData(int boxId, int duration);

  /// In seconds; negative when the clock has been set back.
  int GetTimePassed() const;
  /// The box is ready at 0 or less.
  int GetTimeRemaining() const;
  void ReduceWaitTime(int seconds);
  /// Leaves a box that holds an egg only as many other awards as leave the egg a place to be shown in. 1 when it did.
  int MendAwards();

  Vec3 position{0};
  std::shared_ptr<IslandGiftData> boxData = std::make_shared<IslandGiftData>();
  int id = 0;
  /// When the wait began, and its length in seconds.
  std::string timestamp;
  int dur = 0;
};

}  // namespace core
