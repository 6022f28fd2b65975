#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "core/saves/island/island_activity_data.h"
#include "core/saves/island/island_side_activity_data.h"
#include "core/saves/record_list.h"

namespace core {

/// The most visits that an island or zone record holds: one more would not fit its counter.
inline constexpr int MOST_VISITS = std::numeric_limits<int>::max() - 1;

/// The progress within one zone of an island.
struct IslandZoneData {
  static constexpr int UNLOCKED = -1;

  static void Describe(Fields<IslandZoneData>& fields);
  /// After a read: a visit count that can still grow by one.
  int MendValues();

  explicit IslandZoneData(IslandZoneId id = IslandZoneId::Main) : zoneId(id) {}

  bool IsUnlocked() const { return lockPrice < 0; }
  void Unlock() { lockPrice = UNLOCKED; }
  void SetPrice(int price) { lockPrice = price; }

  /// Null when there is none.
  std::shared_ptr<IslandActivityData> TryGetActivityData(std::string_view identifier) const;
  void AddActivityData(std::shared_ptr<IslandActivityData> data) { activitiesData.push_back(std::move(data)); }
  /// Takes over `completed` alone, and adds no record.
  void SetActivityData(const IslandActivityData& target);

  /// Null when there is none.
  std::shared_ptr<IslandSideActivityData> TryGetSideActivityData(std::string_view name) const;
  std::shared_ptr<IslandSideActivityData> CreateSideActivityData(std::string name, float duration);
  /// A name that the zone lacks gets a new record, with a random start of its own.
  void SetSideActivityData(const IslandSideActivityData& target);

  IslandZoneId zoneId;
  /// In keys.
  int lockPrice = 1000;
  int visitCount = 0;
  RecordList<IslandActivityData> activitiesData;
  RecordList<IslandSideActivityData> sideActivityData;
};

}  // namespace core
