/*
 * Finds an entrance's price in keys by its island and zone; the first match wins, and an unlisted
 * entrance is logged and costs 0.
 */
#include "world/locks/entrances_config.h"

#include "world/common.h"

namespace world {

int EntrancesConfig::GetEntrancePrice(core::Island targetIsland, core::IslandZoneId targetZoneId) {
  for (const EntranceData& entrance : Entrances) {
    if (entrance.TargetIsland == targetIsland && entrance.IslandZoneId == targetZoneId) return entrance.KeysPrice;
  }
  Log::Info("Price for \"{}\" entrance was not found... Check your config EntrancesConfig!", EnumName(targetIsland));
  return 0;
}

}  // namespace world
