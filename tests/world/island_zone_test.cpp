/*
 * Follows the zones of one island over several visits: which activities they offer, when a visit
 * counts and what a key lock opens. Sail raises the event for leaving the island and Arrive loads
 * the scene again, while the save data persists in between. Waiting sums up the offer as a string
 * of names, which most of the checks compare.
 */
#include "world/activities/island_zone.h"

#include "app/game.h"
#include "core/saves/game_data.h"
#include "presentation/hud/home_button.h"
#include "support/engine_test.h"
#include "world/activities/activity.h"
#include "world/activities/activity_manager.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {
namespace {

using core::IslandZoneId;

// The null between A and B is a slot without an activity. Unslotted stands in no visit and so must
// never show up in Waiting, and Slotless is a zone with no visits at all.
constexpr const char* ISLAND = R"(
- name: Island
  ActivityManager: {island: Ice}
  children:
    - name: Main
      IslandZone: {visits: [{mainActivities: [A, null, B]}, {mainActivities: [C]}]}
      children:
        - {name: A, ToolHoldActivity: {rewardCount: 0}}
        - {name: B, ToolHoldActivity: {rewardCount: 0}}
        - {name: C, ToolHoldActivity: {rewardCount: 0}}
        - {name: Unslotted, ToolHoldActivity: {}}
    - name: Sub
      IslandZone: {zoneID: Sub1, visits: [{mainActivities: [D]}]}
      children: [{name: D, ToolHoldActivity: {rewardCount: 0}}]
    - {name: Slotless, IslandZone: {zoneID: Sub2}}
- {name: Lock, template: Locks/KeyLock, set: {KeyLock.locksIsland: Ice, KeyLock.lockZone: Sub2}}
)";

class Zones : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    Arrive();
  }

  static void Arrive() { test::LoadSceneText(ISLAND); }
  static void Sail() { TriggerAreaSceneLoader::OnLeavingIsland.Raise(); }
  static Activity& Named(const char* name) { return *Object::Find(name)->GetComponent<Activity>(); }
  static core::IslandData& Record() { return *core::GameData::GetIslandData(core::Island::Ice); }
  static int Visits(IslandZoneId zone) { return Record().GetIslandZoneData(zone)->visitCount; }

  // Names are joined in the order FindComponents yields them, so the expected strings depend on
  // that order too.
  static std::string Waiting() {
    std::string names;
    for (const auto& activity : Scenes::FindComponents<Activity>()) {
      if (activity->IsActivityWaiting()) names += activity->Owner().name;
    }
    return names;
  }
};

TEST_F(Zones, OfferTheirSlotsInACycleThatOnlySuccessMovesOn) {
  EXPECT_EQ(Waiting(), "ABD");
  Named("A").Begin();
  EXPECT_TRUE(ActivityManager::Instance()->IsActivityInProgress(Named("A")));
  Named("A").Reset();
  EXPECT_FALSE(ActivityManager::Instance()->IsAnyActivityInProgress());
  // Nothing was completed, so leaving and returning must offer the same activities.
  Sail();
  Arrive();
  EXPECT_EQ(Waiting(), "ABD");

  Named("A").Complete();
  // A reset after success must not undo the completion.
  Named("A").Reset();
  EXPECT_TRUE(Named("A").IsActivityCompleted());
  Sail();
  Arrive();
  // Only A was completed, so C takes its place while B and D, still undone, are offered again.
  // Once C is done, the turn goes back to A.
  EXPECT_EQ(Waiting(), "BCD");

  Named("C").Complete();
  Sail();
  Arrive();
  EXPECT_EQ(Waiting(), "ABD");
  // Being offered again clears the completed mark, but the count of completions stays.
  EXPECT_FALSE(Named("A").Data()->completed);
  EXPECT_EQ(Named("A").Data()->completedCount, 1);
}

TEST_F(Zones, CountOnceEachAndTheIslandOnceEvenAfterARaftRide) {
  // Leaving with nothing done must not count, nor spoil the count of the later departure.
  Sail();
  for (const char* name : {"A", "B", "D"}) Named(name).Complete();
  EXPECT_EQ(Record().visitCount, 0);
  Sail();
  EXPECT_EQ(Record().visitCount, 1);
  EXPECT_EQ(Visits(IslandZoneId::Main), 1);
  EXPECT_EQ(Visits(IslandZoneId::Sub1), 1);
  EXPECT_EQ(Visits(IslandZoneId::Sub2), 0);
}

TEST_F(Zones, ResumeAVisitThatTheHomeButtonInterrupted) {
  Named("A").Complete();
  presentation::HomeButton::OnHomeButtonClicked.Raise();
  Arrive();
  // The visit goes on: A stays completed and C is not yet brought in, as it would be after Sail.
  EXPECT_EQ(Waiting(), "BD");
  EXPECT_EQ(Visits(IslandZoneId::Main), 0);
  Sail();
  // Main counts with A alone, B still being undone; the island does not.
  EXPECT_EQ(Visits(IslandZoneId::Main), 1);
  EXPECT_EQ(Record().visitCount, 0);
}

TEST_F(Zones, AreOpenedByTheirKeyLocksForNothing) {
  EXPECT_FALSE(Object::Find("Lock"));
  EXPECT_TRUE(Object::Find("Slotless")->GetComponent<IslandZone>()->IsUnlocked());
  EXPECT_FALSE(Object::Find("Sub")->GetComponent<IslandZone>()->IsUnlocked());
  // The lock opens the zone in the scene without writing an unlock to the save data.
  EXPECT_FALSE(Record().GetIslandZoneData(IslandZoneId::Sub2)->IsUnlocked());
}

}  // namespace
}  // namespace world
