/*
 * Spawns a plot's robot, wires the order's callbacks to its events and passes later commands on to
 * it. A robot either starts at the dock with its egg, or starts at the far end of the path to
 * fetch one. Commands go to the robot spawned last, so a spawn has to come before them.
 */
#include "home/hatching/hatch_bot_dock.h"

#include "core/scene_flow/scene_data_manager.h"
#include "home/hatching/hatchbot9000.h"
#include "world/travel/entrances_controller.h"

namespace home {

namespace {

void ComplainOf(std::string_view command) { Log::Info("HatchBot was not initialized before command: {}", command); }

}  // namespace

void HatchBotDock::Describe(Fields<HatchBotDock>& fields) {
  fields.Required("hatchBotPrefab", &HatchBotDock::m_hatchBotPrefab);
  fields.Optional("pathToBridge", &HatchBotDock::m_pathToBridge);
  fields.Optional("waysToJetties", &HatchBotDock::m_waysToJetties);
  fields.Optional("spawnBotAtArrivingPos", &HatchBotDock::m_spawnBotAtArrivingPos);
}

void HatchBotDock::Created() {
  // The dock itself is the first point, so the path is never empty and its back() is valid even
  // without a bridge.
  m_botPath = {Owner().Position()};
  for (const Ref<Object>& point : m_pathToBridge) m_botPath.push_back(point->Position());
}

void HatchBotDock::Spawn(const HatchOrder& order, Vec3 position) {
  m_currentHatchBot = m_hatchBotPrefab.InstantiateAt(position);
  m_currentHatchBot->SetRandezvous(order.rendezvous);
  m_currentHatchBot->OnIncubationFinished.Add(order.onWaitingToHatch);
  m_currentHatchBot->OnHatchComplete.Add(order.onHatchComplete);
}

void HatchBotDock::SpawnHatchBot(const HatchOrder& order) {
  Spawn(order, Owner().Position());
  m_currentHatchBot->SetBotData(order.resident);
}

// The caller still has to call RetrieveEgg, as spawning only places the robot and gives it its
// path.
Ref<Hatchbot9000> HatchBotDock::SpawnFetchingHatchBot(const HatchOrder& order) {
  Spawn(order, m_botPath.back());
  m_currentHatchBot->SetBotData(order.resident, m_botPath, m_spawnBotAtArrivingPos);
  m_currentHatchBot->OnTakingEgg.Add(order.onHatchBegin);
  m_currentHatchBot->OnIncubationStarted.Add(order.onHatchBegin);
  return m_currentHatchBot;
}

Ref<Hatchbot9000> HatchBotDock::SpawnHatchBotDaily(const HatchOrder& order) {
  const std::string& island = core::SceneDataManager::lastTargetSceneName;
  Vec3 waitingSpot;
  if (world::EntrancesController::TryGetDailyBonusBotPositionForEntrance(island, waitingSpot)) {
    // Without a way for this island the robot drives straight from the path's end to the waiting
    // spot. With dock A, bridge B and way points C and D, the path becomes A, B, C, D, spot, and
    // the robot spawns at the spot.
    if (const Ref<Object> way = m_waysToJetties && !island.empty() ? m_waysToJetties->FindChild(island) : nullptr) {
      for (const Object* point : way->Children()) m_botPath.push_back(point->Position());
    }
    m_botPath.push_back(waitingSpot);
  }
  return SpawnFetchingHatchBot(order);
}

void HatchBotDock::SetHouseType(HomeType homeType) {
  // Without a robot the area is dropped, not kept for the next one.
  if (m_currentHatchBot) m_currentHatchBot->SetHomeType(homeType);
}

void HatchBotDock::ResumeHatching() {
  if (!m_currentHatchBot) return ComplainOf("ResumeHatching");
  m_currentHatchBot->ResumeHatching();
}

void HatchBotDock::RetrieveEgg() {
  if (!m_currentHatchBot) return ComplainOf("RetrieveEgg");
  m_currentHatchBot->RetrieveEgg();
}

}  // namespace home
