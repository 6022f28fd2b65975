/*
 * When an island starts, its save record decides whether the zones beneath the tracker are armed,
 * and an armed zone switches itself off when the creature first touches it.
 */
#include "world/travel/exploration_tracker.h"

#include "core/saves/game_data.h"
#include "engine/physics/collider.h"
#include "world/character/character.h"

namespace world {

void ExplorationZone::TriggerEntered(Collider& other) {
  if (other.GetComponent<Character>()) isActive = false;
}

void ExplorationTracker::Describe(Fields<ExplorationTracker>& fields) {
  fields.Required("island", &ExplorationTracker::m_island);
  fields.Optional("verboseTracking", &ExplorationTracker::m_verboseTracking);
}

void ExplorationTracker::Started() {
  const auto record = core::GameData::GetIslandData(m_island);
  // An island without a record does not count as a first visit, so its zones keep the state they
  // have.
  const bool isFirstVisit = record && record->visitCount == 0;
  if (m_verboseTracking) {
    Log::Info("Exploration tracking is {} on {}", isFirstVisit ? "active" : "inactive", EnumName(m_island));
  }
  if (!isFirstVisit) return;
  for (const auto& zone : GetComponentsInChildren<ExplorationZone>()) {
    zone->isActive = true;
    zone->island = m_island;
  }
}

}  // namespace world
