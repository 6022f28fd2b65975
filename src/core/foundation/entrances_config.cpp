#include "core/foundation/entrances_config.h"

#include "core/common.h"

namespace core {

// Both island and zone must match, because an island has several rows: Desert costs 3 for Main but
// 2 for Sub1.
int EntrancesConfig::GetEntrancePrice(core::Island targetIsland, core::IslandZoneId targetZoneId) {
  for (const EntranceData& entrance : Entrances) {
    if (entrance.TargetIsland == targetIsland && entrance.IslandZoneId == targetZoneId) return entrance.KeysPrice;
  }
  Log::Info("Price for \"{}\" entrance was not found... Check your config EntrancesConfig!", EnumName(targetIsland));
  return 0;
}

}  // namespace core
