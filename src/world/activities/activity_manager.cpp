/*
 * Connects an island's zones to its saved record and keeps track of its minigames and running
 * activities. Created gathers the zones, and Started then loads the record, sets each zone up,
 * subscribes to the travel, home and gift events and places the chest. Activities report their
 * start and end through handlers added in SetUpZone. The visit number is kept in m_currentVisitNo
 * and reaches the record only in OnSailingHome, so a save after a gift does not include a newly
 * counted visit.
 */
#include "world/activities/activity_manager.h"

#include <algorithm>

#include "core/foundation/config.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"
#include "presentation/hud/home_button.h"
#include "world/activities/island_zone.h"
#include "world/activities/minigame_activity.h"
#include "world/gifts/island_gifts_manager.h"
#include "world/rewards/diamond_chest_spawner.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {
namespace {

using core::GameData;
using presentation::HomeButton;

// The events raised this way are static and outlive a manager. Clearing them keeps a handler meant
// for one manager from running again for the next.
void RaiseOnce(Event<>& event) {
  event.Raise();
  event.Clear();
}

}  // namespace

void ActivityManager::Describe(Fields<ActivityManager>& fields) {
  fields.Required("island", &ActivityManager::m_island);
  fields.Optional("diamondChestSpawnerPrefab", &ActivityManager::m_diamondChestSpawnerPrefab);
}

void ActivityManager::UnlockZone(core::IslandZoneId zoneId) {
  if (!Instance()) {
    // The id is captured by value because the call may come long after this one returns. Created
    // fills m_islandZones before it raises the event, so the repeated call can find its zone.
    OnInstanceCreated.Add([zoneId] { UnlockZone(zoneId); });
    return;
  }
  for (const Ref<IslandZone>& zone : Instance()->m_islandZones) {
    if (zone->ZoneID() == zoneId) return zone->Unlock();
  }
}

std::vector<Ref<MinigameActivity>> ActivityManager::GetAvailableMinigames() {
  if (!Instance()) return {};
  std::vector<Ref<MinigameActivity>> available = Instance()->m_totalMinigames;
  // The filter works on a copy, so games that are not waiting now stay registered for later calls.
  // Empty references are dropped before their state is asked for.
  std::erase_if(available, [](const Ref<MinigameActivity>& game) { return !game || !game->IsActivityWaiting(); });
  return available;
}

bool ActivityManager::IsActivityInProgress(Ref<Activity> activity) const {
  return activity && std::count(m_currentActivities.begin(), m_currentActivities.end(), activity) > 0;
}

void ActivityManager::Created() {
  Singleton::Created();
  // A manager that is not the registered instance stops here, so it cannot use up the handlers
  // waiting for OnInstanceCreated.
  if (!IsInstance()) return;
  m_islandZones = GetComponentsInChildren<IslandZone>();
  RaiseOnce(OnInstanceCreated);
}

void ActivityManager::Started() {
  m_islandData = GameData::GetIslandData(m_island);
  m_currentVisitNo = m_islandData->visitCount;
  for (const Ref<IslandZone>& zone : m_islandZones) SetUpZone(*zone);
  if (core::Config::TRACKING_ENABLED && m_currentVisitNo == 0 && m_island == core::Island::Jungle) {
    core::TutorialFunnel::Track("22_FirstJungleVisit");
  }
  // The flag is cleared only now because SetUpZone passes it to each zone above.
  m_islandData->isGamePaused = false;

  // It keeps listening after the first time, because the raft's exit leads back to this very scene.
  TriggerAreaSceneLoader::OnLeavingIsland.Add(this, &ActivityManager::OnSailingHome);
  HomeButton::OnHomeButtonClicked.Add(this, &ActivityManager::HomeButtonClicked);
  IslandGiftsManager::OnMinigameCompleted.Add(this, &ActivityManager::RegisterGiftTaken);
  PlaceChest();
  RaiseOnce(OnInitialized);
}

void ActivityManager::TryAddMinigame(Activity& activity) {
  const Ref<MinigameActivity> game = Ref(activity).As<MinigameActivity>();
  if (game && Instance()) Instance()->m_totalMinigames.push_back(game);
}

void ActivityManager::SetUpZone(IslandZone& zone) {
  // This handler has to be in place before Initialize, or activities announced during that call
  // would not be registered as minigames.
  zone.OnActivityInitialized.Add(TryAddMinigame);
  zone.Initialize(m_island, m_islandData->GetIslandZoneData(zone.ZoneID()), m_islandData->isGamePaused);
  for (const Ref<Activity>& activity : zone.Activities()) {
    activity->OnActivityStarted.Add(this, &ActivityManager::ActivityStarted);
    activity->OnActivityCompleted.Add(this, &ActivityManager::ActivityCompleted);
  }
  zone.OnCountedAsVisited.Add(this, &ActivityManager::CountAsVisited);
}

void ActivityManager::PlaceChest() const {
  // A configured prefab wins over a spawner already in the scene. With neither, the island goes on
  // without a chest.
  if (m_diamondChestSpawnerPrefab) {
    m_diamondChestSpawnerPrefab.Instantiate()->Initialize(m_currentVisitNo);
    return;
  }
  Log::Info("Chest spawner prefab is null. Searching in scene...");
  if (const auto spawner = Scenes::FindComponent<DiamondChestSpawner>()) {
    spawner->Initialize(m_currentVisitNo);
  } else {
    Log::Info("Chest spawner not found! Skipping...");
  }
}

void ActivityManager::ActivityStarted(Activity& activity) {
  m_currentActivities.emplace_back(activity);
  OnActivityStarted.Raise();
}

void ActivityManager::ActivityCompleted(Activity& activity, bool) {
  // The success flag is ignored because a reset activity has stopped running too. Resetting one
  // that never started finds no entry and erases nothing.
  std::erase(m_currentActivities, &activity);
  OnActivityCompleted.Raise();
}

void ActivityManager::CountAsVisited() {
  Log::Info("CountAsVisited");
  // The first zone to report ends the counting for all of them, so a visit number of 2 becomes 3
  // however many zones are visited.
  for (const Ref<IslandZone>& zone : m_islandZones) zone->OnCountedAsVisited.RemoveAll(this);
  ++m_currentVisitNo;
}

void ActivityManager::OnSailingHome() {
  // The zones confirm before the number is copied, so a visit counted during that call is still
  // saved.
  for (const Ref<IslandZone>& zone : m_islandZones) zone->ConfirmVisit();
  m_islandData->visitCount = m_currentVisitNo;
  SaveIsland();
}

void ActivityManager::HomeButtonClicked() {
  m_islandData->isGamePaused = true;
  // Only the first click is handled. The flag is set in the record without saving the island here.
  HomeButton::OnHomeButtonClicked.RemoveAll(this);
}

void ActivityManager::SaveIsland() const {
  // GameData gets the current record before it is told to save the island.
  GameData::SetIslandData(*m_islandData);
  GameData::SaveIsland(m_islandData->CurrentIsland());
}

}  // namespace world
