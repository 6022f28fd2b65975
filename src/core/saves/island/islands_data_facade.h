#pragma once

#include <memory>

#include "core/saves/island/island_data.h"

namespace core {

/// Owns the records of the four adventure islands. Home has none: asking for it gives null or does nothing.
class IslandsDataFacade {
 public:
  void InitializeIslands();

  void ResetIslands();
  void ResetIsland(Island targetIsland);
  void SaveEveryIslandData();
  void SaveTargetIslandData(Island targetIsland);

  std::shared_ptr<IslandData> GetIslandData(Island target) const;
  std::shared_ptr<IslandZoneData> GetIslandZoneData(Island target, IslandZoneId zoneId);
  int GetUnlockedEntrancesTotalPriceSum() const;

  void SetIslandData(const IslandData& targetIsland);
  void SetIslandActivityData(Island island, IslandZoneId zoneId, const IslandActivityData& data);
  void SetIslandSideActivityData(Island island, IslandZoneId zoneId, const IslandSideActivityData& data);
  void IncGiftBoxesCount(Island targetIsland, int giftIndex);

 private:
  std::shared_ptr<IslandData> Find(Island island) const;

  RecordList<IslandData> m_loadedIslands;
  bool m_isInitialized = false;
};

}  // namespace core
