/*
 * Names, maps and counts the activities of a zone; the identifier joins island, zone and activity
 * name into one key.
 */
#include "core/saves/island/island_activity_data.h"

namespace core {

void IslandActivityData::Describe(Fields<IslandActivityData>& fields) {
  fields.Optional("identifier", &IslandActivityData::identifier);
  fields.Optional("completed", &IslandActivityData::completed);
  fields.Optional("completedCount", &IslandActivityData::completedCount);
}

IslandActivityData::IslandActivityData(Island island, IslandZoneId zoneId, std::string_view name)
    : identifier(IdentifierOf(island, zoneId, name)) {}

std::string IslandActivityData::IdentifierOf(Island island, IslandZoneId zoneId, std::string_view name) {
  return fmt::format("{}_{}_{}", EnumName(island), EnumName(zoneId), name);
}

void IslandActivityData::SetCompleted(bool isCompleted) {
  completed = isCompleted;
  // Clearing the flag leaves the count alone: from a new record, true, false, true ends with a
  // count of 2.
  if (isCompleted) ++completedCount;
}

}  // namespace core
