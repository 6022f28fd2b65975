/*
 * Answers questions about a scene's exits and their ships by looking through the loaders gathered
 * once at creation. The lookups go through Instance() and give an empty result when there is no
 * controller. Searches by name share FindExit, and the list of positions is built from the list of
 * ships.
 */
#include "world/travel/entrances_controller.h"

#include "world/travel/ship.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {

void EntrancesController::Created() {
  Singleton::Created();
  m_sceneLoaders = GetComponentsInChildren<TriggerAreaSceneLoader>();
}

Ref<TriggerAreaSceneLoader> EntrancesController::FindExit(std::string_view sceneName) {
  if (!Instance()) return nullptr;
  for (const auto& exit : Instance()->m_sceneLoaders) {
    // The first match wins if two exits lead to the same scene; empty entries are skipped.
    if (exit && exit->targetSceneName == sceneName) return exit;
  }
  return nullptr;
}

Ref<Ship> EntrancesController::GetEntranceShipObject(std::string_view targetIslandName) {
  const auto exit = FindExit(targetIslandName);
  return exit ? exit->ship : nullptr;
}

bool EntrancesController::TryGetDailyBonusBotPositionForEntrance(std::string_view targetIslandName, Vec3& position) {
  // Cleared up front, so a false result leaves the origin and not the caller's old value.
  position = Vec3(0);
  // FindExit would return null here as well, but the early return keeps a missing controller from
  // being logged as an unknown scene.
  if (!Instance()) return false;
  const auto exit = FindExit(targetIslandName);
  if (!exit) {
    Log::Info("Scene was not found: {}", targetIslandName);
    return false;
  }
  if (!exit->dailyBonusBotWaitingPos) {
    Log::Info("Missing transform");
    return false;
  }
  position = exit->dailyBonusBotWaitingPos->Position();
  return true;
}

std::vector<Ref<Ship>> EntrancesController::GetPresentShipObjects() {
  std::vector<Ref<Ship>> ships;
  if (!Instance()) return ships;
  for (const auto& exit : Instance()->m_sceneLoaders) {
    // Exits without a ship are left out, so an index into this list does not match one into the
    // loaders.
    if (exit && exit->ship) ships.push_back(exit->ship);
  }
  return ships;
}

std::vector<Vec3> EntrancesController::GetPresentShipsPositions() {
  std::vector<Vec3> positions;
  for (const Ref<Ship>& ship : GetPresentShipObjects()) positions.push_back(ship->Owner().Position());
  return positions;
}

}  // namespace world
