/*
 * Keeps one island's progress in step with its own file, and hands changes meant for a zone down
 * to that zone's record. The list of zones starts empty and grows as zones are asked for by id. A
 * read fills a separate record first, and the members change only once its outcome is known.
 */
#include "core/saves/island/island_data.h"

#include "core/foundation/entrances_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

void IslandData::Describe(Fields<IslandData>& fields) {
  // ReadFromFile() compares this with the island's own name. A file without the key keeps the
  // blank record's name, and so passes.
  fields.Optional("name", &IslandData::name);
  fields.Optional("visitCount", &IslandData::visitCount);
  fields.Optional("giftBoxesFound", &IslandData::m_giftBoxesFound);
  fields.Optional("isGamePaused", &IslandData::isGamePaused);
  fields.Optional("islandZonesData", &IslandData::islandZonesData);
  fields.Optional("foundGiftBoxes", &IslandData::foundGiftBoxes);
  fields.Note(JsonBounds::Of<IslandData>());
}

int IslandData::MendValues() { return JsonBounds::Clamp(visitCount, 0, MOST_VISITS); }

void IslandData::ReadFromFile() {
  // Another island's record in this one's file would take its place and lose what this island holds.
  std::optional<IslandData> stored =
      TryReadData(name, IslandData(m_currentIsland), [&](const IslandData& read) { return read.name == name; });
  // The name and m_currentIsland stay, so the next save still goes to this island's file.
  if (!stored) return ResetData();
  visitCount = stored->visitCount;
  isGamePaused = stored->isGamePaused;
  islandZonesData = std::move(stored->islandZonesData);
  foundGiftBoxes = std::move(stored->foundGiftBoxes);
}

void IslandData::ResetData() {
  visitCount = 0;
  isGamePaused = false;
  islandZonesData.clear();
  foundGiftBoxes.clear();
}

std::shared_ptr<IslandZoneData> IslandData::GetIslandZoneData(IslandZoneId zoneId) {
  // The new zone starts locked at the default price of 1000.
  if (!FindZone(zoneId)) AddIslandZoneData(std::make_shared<IslandZoneData>(zoneId));
  return FindZone(zoneId);
}

int IslandData::GetUnlockedZonesTotalPriceSum() const {
  int sum = 0;
  for (const auto& zone : islandZonesData) {
    // Unlock() overwrites the zone's own lockPrice with -1, so the price has to come from the
    // table.
    if (zone->IsUnlocked()) sum += EntrancesConfig::GetEntrancePrice(m_currentIsland, zone->zoneId);
  }
  return sum;
}

void IslandData::OverwriteIslandData(const IslandData& target) {
  name = target.name;
  visitCount = target.visitCount;
  isGamePaused = target.isGamePaused;
  // This copies pointers, not zones: afterwards both islands share the same zone records, and a
  // change through one shows in the other.
  islandZonesData = target.islandZonesData;
}

void IslandData::SetZonePrice(IslandZoneId zoneId, int price) {
  if (const auto zone = FindZone(zoneId)) zone->SetPrice(price);
}

void IslandData::OverWriteActivityData(IslandZoneId zoneId, const IslandActivityData& target) {
  if (const auto zone = FindZone(zoneId)) zone->SetActivityData(target);
}

void IslandData::OverWriteSideActivityData(IslandZoneId zoneId, const IslandSideActivityData& target) {
  if (const auto zone = FindZone(zoneId)) zone->SetSideActivityData(target);
}

std::shared_ptr<IslandZoneData> IslandData::FindZone(IslandZoneId zoneId) const {
  return FindRecord(islandZonesData, &IslandZoneData::zoneId, zoneId);
}

}  // namespace core
