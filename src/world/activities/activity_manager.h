#pragma once

#include <memory>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/island/island.h"
#include "world/common.h"

namespace core {
class IslandData;
}

namespace world {

class Activity;
class MinigameActivity;
class DiamondChestSpawner;
class IslandZone;

/// An island's register of the zones beneath it and of their activities. It binds them to the saved records, counts the
/// visit, places the chest, and saves the island when the player sails.
class ActivityManager final : public core::Singleton<ActivityManager> {
 public:
  static void Describe(Fields<ActivityManager>& fields);

  /// These two drop their handlers each time they are raised.
  static inline Event<> OnInstanceCreated;
  static inline Event<> OnInitialized;
  static inline Event<> OnActivityStarted;
  /// After a reset too.
  static inline Event<> OnActivityCompleted;

  /// Without a manager it waits for the next.
  static void UnlockZone(core::IslandZoneId zoneId);
  /// Those that wait for the player.
  static std::vector<Ref<MinigameActivity>> GetAvailableMinigames();

  core::Island GetIsland() const { return m_island; }
  int VisitNo() const { return m_currentVisitNo; }
  bool IsAnyActivityInProgress() const { return !m_currentActivities.empty(); }
  bool IsActivityInProgress(Ref<Activity> activity) const;

  void Created() override;

 private:
  void Started() override;

  static void TryAddMinigame(Activity& activity);
  void SetUpZone(IslandZone& zone);
  void PlaceChest() const;
  void ActivityStarted(Activity& activity);
  void ActivityCompleted(Activity& activity, bool isSuccess);
  void CountAsVisited();
  void OnSailingHome();
  void HomeButtonClicked();
  void RegisterGiftTaken(int /*minigameIndex*/) { SaveIsland(); }
  void SaveIsland() const;

  core::Island m_island = core::Island::Jungle;
  Template<DiamondChestSpawner> m_diamondChestSpawnerPrefab;

  int m_currentVisitNo = 0;
  std::shared_ptr<core::IslandData> m_islandData;
  std::vector<Ref<IslandZone>> m_islandZones;
  std::vector<Ref<MinigameActivity>> m_totalMinigames;
  std::vector<Ref<Activity>> m_currentActivities;
};

}  // namespace world
