/*
 * Loads the adventure islands' records together and routes each request to the island that it
 * names. InitializeIslands() has to come first: until then the list is empty, so the two getters
 * log and return null, while resets, saves and setters find nothing to act on. Resets and setters
 * change memory alone, and a save has to follow for the files to change.
 */
#include "core/saves/island/islands_data_facade.h"

namespace core {

void IslandsDataFacade::InitializeIslands() {
  // A repeated call builds new records: pointers handed out before keep the old ones alive, but
  // these are no longer saved from here.
  m_loadedIslands.clear();
  for (const Island island : EnumValues<Island>()) {
    if (island != Island::Home) m_loadedIslands.emplace_back(std::make_shared<IslandData>(island))->InitializeData();
  }
  m_isInitialized = true;
}

void IslandsDataFacade::ResetIslands() {
  for (const auto& island : m_loadedIslands) island->ResetData();
}

void IslandsDataFacade::ResetIsland(Island targetIsland) {
  if (const auto island = Find(targetIsland)) island->ResetData();
}

void IslandsDataFacade::SaveEveryIslandData() {
  for (const auto& island : m_loadedIslands) island->SaveToFile();
}

void IslandsDataFacade::SaveTargetIslandData(Island targetIsland) {
  if (const auto island = Find(targetIsland)) island->SaveToFile();
}

std::shared_ptr<IslandData> IslandsDataFacade::GetIslandData(Island target) const {
  if (m_isInitialized) return Find(target);
  Log::Info("$Tried to get island data for '{}'. Not initialized.", EnumName(target));
  return nullptr;
}

std::shared_ptr<IslandZoneData> IslandsDataFacade::GetIslandZoneData(Island target, IslandZoneId zoneId) {
  if (!m_isInitialized) {
    Log::Info("$Tried to get island zone data for '{} -- {}'. Not initialized.", EnumName(target), EnumName(zoneId));
    return nullptr;
  }
  const auto island = Find(target);
  // The island adds a zone that it lacks, so a null here means that the island itself has no
  // record.
  return island ? island->GetIslandZoneData(zoneId) : nullptr;
}

int IslandsDataFacade::GetUnlockedEntrancesTotalPriceSum() const {
  int sum = 0;
  for (const auto& island : m_loadedIslands) sum += island->GetUnlockedZonesTotalPriceSum();
  return sum;
}

void IslandsDataFacade::SetIslandData(const IslandData& targetIsland) {
  // The record is matched by the island it was built for, not by its name, which can be changed.
  if (const auto island = Find(targetIsland.CurrentIsland())) island->OverwriteIslandData(targetIsland);
}

void IslandsDataFacade::SetIslandActivityData(Island island, IslandZoneId zoneId, const IslandActivityData& data) {
  if (const auto record = Find(island)) record->OverWriteActivityData(zoneId, data);
}

void IslandsDataFacade::SetIslandSideActivityData(Island island, IslandZoneId zoneId,
                                                  const IslandSideActivityData& data) {
  if (const auto record = Find(island)) record->OverWriteSideActivityData(zoneId, data);
}

void IslandsDataFacade::IncGiftBoxesCount(Island targetIsland, int giftIndex) {
  // Nothing checks for an index that is already there: the same gift passed twice is listed twice.
  if (const auto island = Find(targetIsland)) island->foundGiftBoxes.push_back(giftIndex);
}

std::shared_ptr<IslandData> IslandsDataFacade::Find(Island island) const {
  // The projection is called through each shared pointer, so the list must hold no null.
  const auto found = std::ranges::find(m_loadedIslands, island, &IslandData::CurrentIsland);
  return found == m_loadedIslands.end() ? nullptr : *found;
}

}  // namespace core
