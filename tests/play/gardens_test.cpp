/*
 * Plays visits to the Gardens scene, tending its flowers and patches, and checks both the live
 * activities and the zone data read back from the save file. Sailing with the ship ends a visit
 * and brings up the same scene for the next one. Objects of the old visit are gone by then, so
 * after each sailing they must be looked up again by name.
 */
#include "core/saves/island/island_data.h"
#include "core/wallet/wallet.h"
#include "play.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/walking.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/popups/popup_controller.h"
#include "world/activities/activity.h"
#include "world/side_activities/side_activity.h"

namespace playtest {
namespace {

using world::Activity;
using world::SideActivity;

// The object must exist and carry a T, as neither is checked. The reference is good until the next
// sailing.
template <class T>
T& Named(const char* name) {
  return *Object::Find(name)->GetComponent<T>();
}

void PlayGardens(const std::function<void(Player&)>& run) {
  Play({.scene = "Gardens", .usesTestAssets = true}, [&](Player& player) {
    WaitUntilFree(player);
    run(player);
  });
}

/// The scene's ship leads back to it.
void SailRound(Player& player) {
  const Ref<Object> ship = Object::Find("Exits/Ship");
  WalkTo(player, ship->Position());
  player.Wait(3);
  player.Tap(PixelOf(ship->Position() + RIGHT * 8.0f));
  // The new scene has a ship of the same name, so finding one would prove nothing. The old
  // reference turning empty shows that the old scene is gone.
  player.WaitUntil("the next visit", [&] { return !ship; });
  WaitUntilFree(player);
}

// Reads the file afresh on each call and returns a copy, so it tells what has been saved by that
// moment, not what the running game holds.
core::IslandZoneData SavedZone() {
  core::IslandData island;
  island.ReadFromFile();
  return *island.GetIslandZoneData(core::IslandZoneId::Main);
}

TEST(Gardens, AWateringThatIsLeftStartsOverAndPaysWhenDone) {
  PlayGardens([](Player& player) {
    Activity& flowers = Named<Activity>("Flowers");
    WalkTo(player, flowers.Owner().Position() - FORWARD * 10.0f);
    player.WaitUntilShown("@Hint");
    EXPECT_TRUE(flowers.IsActivityWaiting());

    BeginActivity(player, flowers);
    WaterPlant(player, flowers, 0);
    EXPECT_FALSE(IsShown("HomeButton"));
    // The pause button leaves the activity, which goes back to waiting, and the home button
    // returns.
    player.Tap(presentation::PopupController::Instance()->PauseButton()->Owner());
    WaitUntilFree(player);
    player.WaitUntilShown("HomeButton");
    EXPECT_TRUE(flowers.IsActivityWaiting());

    BeginActivity(player, flowers);
    WaterPlant(player, flowers, 1);
    WaterPlant(player, flowers, 2);
    // Plant 0 was watered in the try that was left, plants 1 and 2 in this one. The activity is
    // still in progress, so the first watering was not kept.
    EXPECT_TRUE(flowers.IsActivityInProgress());
    // Taken just before the finish, so the difference of 3 is the reward for completing it.
    const int before = core::Wallet::Instance()->DiamondBalance();
    DoWatering(player, flowers);
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), before + 3);
    EXPECT_TRUE(IsShown("HomeButton"));
    EXPECT_TRUE(SavedZone().TryGetActivityData("Jungle_Main_Flowers")->completed);
    // A visit is counted when it ends: still 0 with the flowers done, then 1 after sailing.
    EXPECT_EQ(SavedZone().visitCount, 0);

    SailRound(player);
    EXPECT_EQ(SavedZone().visitCount, 1);
    EXPECT_TRUE(Named<Activity>("Flowers").IsActivityDisabled());
    EXPECT_TRUE(Named<Activity>("Cacti").IsActivityWaiting());
  });
}

TEST(Gardens, TheBackKeyDuringAWateringLeavesNoExitButtonOnTheTitle) {
  PlayGardens([](Player& player) {
    BeginActivity(player, Named<Activity>("Flowers"));
    player.WaitUntilShown("ExitButton");
    player.PressKey("Escape");
    player.WaitUntilShown("PlayButton");
    // Gives a late exit button time to appear before its absence is checked.
    player.Wait(1);
    EXPECT_FALSE(IsShown("ExitButton"));
  });
}

TEST(Gardens, APatchRegrowsByTheClockOnceEverySlotHasHadItsVisit) {
  PlayGardens([](Player& player) {
    // Looks the plant up on every call, because each sailing replaces it.
    const auto pearSize = [] { return Object::Find("Pears/Plant1")->LocalScale().x; };
    EXPECT_EQ(pearSize(), 0);
    HarvestPatch(player, Named<SideActivity>("Berries"));
    EXPECT_TRUE(SavedZone().TryGetSideActivityData("Berries")->completedThisVisit);
    SailRound(player);
    EXPECT_FALSE(SavedZone().TryGetSideActivityData("Berries")->completedThisVisit);
    // A new visit clears the mark but does not make the patch ready: the pears have yet to have
    // their turn.
    EXPECT_FALSE(Named<SideActivity>("Berries").IsActivityReady());
    HarvestPatch(player, Named<SideActivity>("Pears"));

    // The clock now reads earlier than when the pears were harvested. The berries must be ready
    // all the same, and the pears small but above zero.
    player.MoveClock(-3600);
    SailRound(player);
    EXPECT_TRUE(Named<SideActivity>("Berries").IsActivityReady());
    EXPECT_THAT(pearSize(), testing::AllOf(testing::Gt(0), testing::Lt(0.2f)));
    WalkTo(player, Object::Find("Pears")->Position());
    EXPECT_TRUE(Named<SideActivity>("Pears").IsActivityWaiting());

    // Undoes the step back, as -3600 and 3600 cancel out. The pears must have grown past half size
    // with the clock, yet not be full grown at once.
    player.MoveClock(3600);
    SailRound(player);
    SideActivity& pears = Named<SideActivity>("Pears");
    EXPECT_THAT(pearSize(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));
    player.WaitUntil("the pears to ripen", [&] { return pears.IsActivityReady(); });
    HarvestPatch(player, pears);
  });
}

}  // namespace
}  // namespace playtest
