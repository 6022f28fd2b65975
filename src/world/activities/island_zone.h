#pragma once

#include <memory>
#include <vector>

#include "core/saves/island/island.h"
#include "world/common.h"

namespace core {
struct IslandSideActivityData;
struct IslandZoneData;
}  // namespace core

namespace world {

class Activity;
class SideActivity;

/// A part of an island, with its activities beneath it. Its visit slots are offered in a cycle, each along with what is
/// left of the slots before it, and only a visit in which something was completed moves the cycle on. The names of the
/// activities' objects are keys of the save file.
///
///     IslandZone: {zoneID: Sub1, visits: [{mainActivities: [Watering], sideActivities: [Berries]},
///                                         {mainActivities: [Fight]}]}
class IslandZone final : public Component {
 public:
  /// What one visit offers.
  struct Visit {
    static void Describe(Fields<Visit>& fields);

    std::vector<Ref<Activity>> mainActivities;
    /// Ripe at once on this visit.
    std::vector<Ref<SideActivity>> sideActivities;
  };

  static void Describe(Fields<IslandZone>& fields);

  Event<Activity&> OnActivityInitialized;
  Event<> OnCountedAsVisited;

  /// A resumed game goes on with the visit that the home button interrupted.
  void Initialize(core::Island island, std::shared_ptr<core::IslandZoneData> zoneData, bool resumingGame);
  void CountAsVisited();
  /// Puts the visit number into the record.
  void ConfirmVisit();
  void Unlock() { m_isUnlocked = true; }

  core::IslandZoneId ZoneID() const { return m_zoneID; }
  bool IsUnlocked() const { return m_isUnlocked || m_zoneID == core::IslandZoneId::Main; }
  const std::vector<Ref<Activity>>& Activities() const { return m_activities; }
  const std::vector<Visit>& Visits() const { return m_visits; }

 private:
  void SetUpActivity(Activity& activity);
  void SetUpSideActivity(SideActivity& sideActivity);
  int SlotCount() const { return static_cast<int>(m_visits.size()); }
  int CurrentSlot() const { return m_currentZoneVisitNo % SlotCount(); }
  void ScheduleVisit() const;
  void ScheduleResumedVisit();
  void ReadySideActivities() const;
  void DisablePlainFights() const;

  void ActivityCompleted(Activity& activity, bool isSuccess);
  void OnCompletedCountAsVisited();
  void SaveActivityData(Activity& activity, bool isSuccess) const;
  void SaveSideActivityData(const core::IslandSideActivityData& data) const;

  core::IslandZoneId m_zoneID = core::IslandZoneId::Main;
  std::vector<Visit> m_visits;

  core::Island m_island = core::Island::Jungle;
  std::shared_ptr<core::IslandZoneData> m_islandZoneData;
  std::vector<Ref<Activity>> m_activities;
  std::vector<Ref<SideActivity>> m_zoneSideActivities;
  int m_currentZoneVisitNo = 0;
  bool m_isUnlocked = false;
  bool m_resumingGame = false;
  bool m_eggRescued = false;
  bool m_hasCountedCompletion = false;
};

}  // namespace world
