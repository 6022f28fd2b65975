/*
 * Looks up an egg's hatch time by exact skin name; an unknown skin is logged and gets 0.
 */
#include "home/babies/baby_wuffets_config.h"

#include "engine/base/log.h"

namespace home {

float BabyWuffetsConfig::GetHatchTime(std::string_view skin) {
  for (const BabyWuffetConfigData& row : BabyWuffetsData) {
    if (row.SkinName == skin) return row.TimeToHatch;
  }
  engine::Log::Info("Tried to access non-existing Baby Wuffet data for {}", skin);
  return 0;
}

}  // namespace home
