/*
 * Sets up the activities beneath a zone and chooses which of them a visit offers. Initialize ties
 * each activity to its saved record, schedules the main activities by the visit number modulo the
 * slot count, and then prepares the side activities. Completions come back through events: a
 * successful main activity or a side activity raises the number in memory, and the data is saved
 * through GameData. ConfirmVisit is the step that copies the number into the zone's record.
 */
#include "world/activities/island_zone.h"

#include "core/saves/game_data.h"
#include "world/fights/egg_bailout.h"
#include "world/side_activities/side_activity.h"

namespace world {
namespace {

using core::GameData;
using core::IslandActivityData;

/// The entries of a slot whose objects are switched on. It complains of missing ones.
template <class T>
std::vector<Ref<T>> Schedulable(std::vector<Ref<T>> entries, LogLevel level, const char* complaint) {
  // The null test comes first in both lines, so Owner() is not reached through an empty entry. The
  // list is a copy, so the slot in m_visits keeps its switched-off entries.
  std::erase_if(entries, [&](const Ref<T>& entry) {
    if (!entry) Log::Write(level, complaint);
    return !entry || !entry->Owner().IsActiveSelf();
  });
  return entries;
}

}  // namespace

void IslandZone::Visit::Describe(Fields<Visit>& fields) {
  fields.Optional("mainActivities", &Visit::mainActivities);
  fields.Optional("sideActivities", &Visit::sideActivities);
}

void IslandZone::Describe(Fields<IslandZone>& fields) {
  fields.Optional("zoneID", &IslandZone::m_zoneID);
  fields.Optional("visits", &IslandZone::m_visits);
  fields.Action("CountAsVisited", &IslandZone::CountAsVisited);
}

void IslandZone::Initialize(core::Island island, std::shared_ptr<core::IslandZoneData> zoneData, bool resumingGame) {
  m_island = island;
  m_islandZoneData = std::move(zoneData);
  // A negative count would make CurrentSlot() negative too, as -1 % 3 is -1 in C++, and that would
  // index outside m_visits.
  m_currentZoneVisitNo = std::max(m_islandZoneData->visitCount, 0);
  m_resumingGame = resumingGame;
  m_activities = GetComponentsInChildren<Activity>();
  m_zoneSideActivities = GetComponentsInChildren<SideActivity>();

  // This must precede scheduling, which reads each activity's Data(), and it also settles
  // m_eggRescued for the step that disables fights.
  for (const Ref<Activity>& activity : m_activities) SetUpActivity(*activity);
  // With no slots, CurrentSlot() would divide by zero, hence the test here and before
  // ReadySideActivities.
  if (!m_visits.empty()) m_resumingGame ? ScheduleResumedVisit() : ScheduleVisit();
  if (!m_eggRescued) DisablePlainFights();
  // Side activities follow the scheduling because a resumed visit may raise the visit number
  // there, and SetUpSideActivity compares that number with the slot count.
  for (const Ref<SideActivity>& sideActivity : m_zoneSideActivities) SetUpSideActivity(*sideActivity);
  if (!m_visits.empty()) ReadySideActivities();
}

void IslandZone::CountAsVisited() {
  ++m_currentZoneVisitNo;
  OnCountedAsVisited.Raise();
}

// Until this runs, a raised number lives only in this object. It changes the record but does not
// itself ask GameData to save.
void IslandZone::ConfirmVisit() {
  m_islandZoneData->visitCount = m_currentZoneVisitNo;
  for (const Ref<SideActivity>& sideActivity : m_zoneSideActivities) sideActivity->ResetCompletions();
}

void IslandZone::SetUpActivity(Activity& activity) {
  activity.OnActivityCompleted.Add(this, &IslandZone::ActivityCompleted);
  const std::string& name = activity.Owner().name;
  auto data = m_islandZoneData->TryGetActivityData(IslandActivityData::IdentifierOf(m_island, m_zoneID, name));
  if (!data) {
    data = std::make_shared<IslandActivityData>(m_island, m_zoneID, name);
    m_islandZoneData->AddActivityData(data);
  }
  activity.SetData(data);
  activity.Initialize();
  activity.OnActivityCompleted.Add(this, &IslandZone::SaveActivityData);

  // A rescue is in no slot: it waits until it is done, and is then gone for good.
  if (const auto rescue = Ref(activity).As<EggBailout>()) {
    // A rescue whose creature is held already is done: the save of that was lost to a kill and a journal that did not
    // read, and the creature would be given twice.
    if (!data->completed && GameData::IsCreatureHeld(rescue->EggSkin())) {
      // The record is marked first, since SaveActivityData writes whatever activity.Data() holds
      // at that moment.
      data->SetCompleted(true);
      SaveActivityData(activity, true);
    }
    if (data->completed) {
      m_eggRescued = true;
      activity.Disable();
      // A finished rescue leaves here, so OnActivityInitialized is not raised for it.
      return;
    }
    activity.SetToWaiting();
  }
  OnActivityInitialized.Raise(activity);
}

void IslandZone::SetUpSideActivity(SideActivity& sideActivity) {
  const std::string& name = sideActivity.Owner().name;
  auto data = m_islandZoneData->TryGetSideActivityData(name);
  if (!data) data = m_islandZoneData->CreateSideActivityData(name, sideActivity.duration);
  sideActivity.OnCompleted.Add(this, &IslandZone::OnCompletedCountAsVisited);
  sideActivity.OnDataChange.Add(this, &IslandZone::SaveSideActivityData);
  sideActivity.Initialize(m_island, data);
  // With three slots this holds from visit number 3, once the whole cycle has been offered. With
  // no slots it holds at once, as 0 >= 0.
  if (m_currentZoneVisitNo >= SlotCount()) sideActivity.Enable();
}

// Walks from the current slot back to the first. With three slots and visit number 4, the current
// slot is 4 % 3 = 1: all switched-on entries of slot 1 are set to waiting, even completed ones,
// then the unfinished ones of slot 0, while slot 2 is left alone.
void IslandZone::ScheduleVisit() const {
  for (int slot = CurrentSlot(); slot >= 0; --slot) {
    for (const auto& activity :
         Schedulable(m_visits[slot].mainActivities, LogLevel::Info, "Missing predefined activity")) {
      // The waiting test keeps an activity listed in two slots from being set to waiting again by
      // the earlier slot.
      const auto isLeftOver = [&] { return !activity->Data()->completed && !activity->IsActivityWaiting(); };
      if (slot == CurrentSlot() || isLeftOver()) activity->SetToWaiting();
    }
  }
}

// Unlike a fresh visit, completed entries are not set to waiting even in the current slot, so what
// was done before the interruption is not offered again.
void IslandZone::ScheduleResumedVisit() {
  bool isAnyCompleted = false;
  for (int slot = 0; slot <= CurrentSlot(); ++slot) {
    for (const auto& activity : Schedulable(m_visits[slot].mainActivities, LogLevel::Info, "Missing activity")) {
      if (activity->Data()->completed) {
        isAnyCompleted = true;
      } else {
        activity->SetToWaiting();
      }
    }
  }
  // Counting waits until the loop is over: it changes CurrentSlot(), which bounds the loop, and
  // several completed entries must raise the number by one only.
  if (isAnyCompleted) CountAsVisited();
}

void IslandZone::ReadySideActivities() const {
  for (const auto& sideActivity :
       Schedulable(m_visits[CurrentSlot()].sideActivities, LogLevel::Warning, "Missing predefined side activity")) {
    // On a resumed game, a side activity already completed during this visit is not made ready a
    // second time.
    if (!m_resumingGame || !sideActivity->WasCompletedDuringCurrentVisit()) sideActivity->Ready(false);
  }
}

void IslandZone::DisablePlainFights() const {
  for (const Ref<Activity>& activity : m_activities) {
    // This runs after scheduling, so a fight that was just set to waiting is disabled all the
    // same. Rescues are exempt.
    if (activity.As<Fighting>() && !activity.As<EggBailout>()) activity->Disable();
  }
}

void IslandZone::ActivityCompleted(Activity&, bool isSuccess) {
  if (isSuccess) OnCompletedCountAsVisited();
}

void IslandZone::OnCompletedCountAsVisited() {
  // The exchange returns the old flag, so only the first completion gets through. Main and side
  // activities share the flag: finishing one of each takes visit number 4 to 5, not 6.
  if (!std::exchange(m_hasCountedCompletion, true)) CountAsVisited();
}

void IslandZone::SaveActivityData(Activity& activity, bool isSuccess) const {
  if (!isSuccess) return;
  GameData::SetActivityData(m_island, m_zoneID, *activity.Data());
  GameData::SaveIsland(m_island);
}

void IslandZone::SaveSideActivityData(const core::IslandSideActivityData& data) const {
  GameData::SetSideActivityData(m_island, m_zoneID, data);
  GameData::SaveIsland(m_island);
}

}  // namespace world
