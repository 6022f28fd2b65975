#pragma once

#include <string>

#include "core/common.h"
#include "core/saves/saved_time.h"

namespace core {

/// The growing cycle of something that comes back by itself, such as a plant.
struct IslandSideActivityData {
  static void Describe(Fields<IslandSideActivityData>& fields);

  IslandSideActivityData() = default;
  /// Starts somewhere within its first cycle, so that a new island's plants do not all ripen together.
  IslandSideActivityData(std::string name, float cycleSeconds);

  void SetTimeStamp() { timestamp = SavedTime::Now(); }
  DateTime GetTimeStamp() const { return SavedTime::Read(timestamp); }

  std::string activityName;
  float duration = 0;
  /// When the present cycle began.
  std::string timestamp;
  bool completedThisVisit = false;
};

}  // namespace core
