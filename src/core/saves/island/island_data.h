#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/saves/island/island_zone_data.h"
#include "core/saves/object_data_base.h"

namespace core {

/// The progress on one adventure island, in a file of its own.
class IslandData final : public ObjectDataBase<IslandData> {
 public:
  static void Describe(Fields<IslandData>& fields);
  /// After a read: a visit count that can still grow by one.
  int MendValues();

  explicit IslandData(Island island = Island::Jungle) : name(EnumName(island)), m_currentIsland(island) {}

  void ReadFromFile() override;
  void SaveToFile() override { WriteData(*this, name); }
  void ResetData() override;

  Island CurrentIsland() const { return m_currentIsland; }

  void AddIslandZoneData(std::shared_ptr<IslandZoneData> zone) { islandZonesData.push_back(std::move(zone)); }
  /// Adds the zone if the island has not met it yet.
  std::shared_ptr<IslandZoneData> GetIslandZoneData(IslandZoneId zoneId);
  /// In keys, by the table of entrances.
  int GetUnlockedZonesTotalPriceSum() const;

  /// Takes over everything but the gift boxes found.
  void OverwriteIslandData(const IslandData& target);

  /// These do nothing for a zone that the island has not met.
  void SetZonePrice(IslandZoneId zoneId, int price);
  void OverWriteActivityData(IslandZoneId zoneId, const IslandActivityData& target);
  void OverWriteSideActivityData(IslandZoneId zoneId, const IslandSideActivityData& target);

  std::string name;
  int visitCount = 0;
  /// The last visit was left before its end, and the next one resumes it.
  bool isGamePaused = false;
  RecordList<IslandZoneData> islandZonesData;
  /// Indices into the island's list of gifts, in the order found.
  std::vector<int> foundGiftBoxes;

 private:
  std::shared_ptr<IslandZoneData> FindZone(IslandZoneId zoneId) const;

  Island m_currentIsland;
  /// A key of the file that stays 0.
  int m_giftBoxesFound = 0;
};

}  // namespace core
