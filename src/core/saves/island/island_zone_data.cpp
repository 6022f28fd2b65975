/*
 * Keeps a zone's activities and side activities as lists of shared records, searched by identifier
 * or by name. The lookups hand out the stored records themselves, so a change made through a
 * returned pointer changes the zone.
 */
#include "core/saves/island/island_zone_data.h"

#include "engine/storage/json_mapping.h"

namespace core {

void IslandZoneData::Describe(Fields<IslandZoneData>& fields) {
  fields.Optional("zoneId", &IslandZoneData::zoneId);
  fields.Optional("lockPrice", &IslandZoneData::lockPrice);
  fields.Optional("visitCount", &IslandZoneData::visitCount);
  fields.Optional("activitiesData", &IslandZoneData::activitiesData);
  fields.Optional("sideActivityData", &IslandZoneData::sideActivityData);
  fields.Note(JsonBounds::Of<IslandZoneData>());
}

int IslandZoneData::MendValues() { return JsonBounds::Clamp(visitCount, 0, MOST_VISITS); }

std::shared_ptr<IslandActivityData> IslandZoneData::TryGetActivityData(std::string_view identifier) const {
  return FindRecord(activitiesData, &IslandActivityData::identifier, identifier);
}

void IslandZoneData::SetActivityData(const IslandActivityData& target) {
  for (const auto& activity : activitiesData) {
    // The flag is written directly, not through SetCompleted(), so completedCount does not grow.
    if (activity->identifier == target.identifier) activity->completed = target.completed;
  }
}

std::shared_ptr<IslandSideActivityData> IslandZoneData::TryGetSideActivityData(std::string_view name) const {
  return FindRecord(sideActivityData, &IslandSideActivityData::activityName, name);
}

std::shared_ptr<IslandSideActivityData> IslandZoneData::CreateSideActivityData(std::string name, float duration) {
  // No search for the name comes first: after a second call with the same name, lookups still find
  // the earlier record.
  return sideActivityData.emplace_back(std::make_shared<IslandSideActivityData>(std::move(name), duration));
}

void IslandZoneData::SetSideActivityData(const IslandSideActivityData& target) {
  // The record is overwritten in place, timestamp included, so pointers handed out earlier see the
  // new values.
  if (const auto stored = TryGetSideActivityData(target.activityName)) {
    *stored = target;
  } else {
    CreateSideActivityData(target.activityName, target.duration);
  }
}

}  // namespace core
