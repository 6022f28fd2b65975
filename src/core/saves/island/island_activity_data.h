#pragma once

#include <string>
#include <string_view>

#include "core/common.h"
#include "core/saves/island/island.h"

namespace core {

/// Whether one activity of a zone has been completed, and how often.
struct IslandActivityData {
  static void Describe(Fields<IslandActivityData>& fields);

  IslandActivityData() = default;
  IslandActivityData(Island island, IslandZoneId zoneId, std::string_view name);

  /// "Jungle_Main_Fishing".
  static std::string IdentifierOf(Island island, IslandZoneId zoneId, std::string_view name);

  /// Every call with true counts.
  void SetCompleted(bool isCompleted);

  std::string identifier;
  bool completed = false;
  int completedCount = 0;
};

}  // namespace core
