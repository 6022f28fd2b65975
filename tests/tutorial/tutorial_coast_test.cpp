/*
 * Plays the TutorialCoast scene by taps and walks, and checks the freed egg, the hand that hints,
 * the walk onto the dock and the payment there. Each test calls Load first, which fills the saved
 * basket, records funnel steps and brings the creature on. FreeTheEgg and ShowTheDock then take
 * the scene to the point that a test is about. Results are read from component states, the saved
 * data and the recorded steps.
 */
#include "app/game.h"
#include "core/saves/character/carrying_items_data.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/wallet/wallet.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "presentation/hints/ui_hint.h"
#include "presentation/hints/ui_hint_finger.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_dock.h"
#include "tutorial/tutorial_egg_bailout.h"
#include "tutorial/tutorial_egg_bailout_egg.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_rocks.h"
#include "tutorial/tutorial_sail_away.h"
#include "world/bag/items_bag.h"
#include "world/locks/lock_price_container.h"

namespace tutorial {
namespace {

using core::GameData;
using core::TutorialFunnel;
using testing::Contains;
using testing::Not;
using EggState = TutorialEggBailoutEgg::State;

/// The end of the first run: the raccoon and its caged egg ahead of the creature, then the rocks, the house, a key and
/// the dock.
class Coast : public testing::Test {
 protected:
  /// With eggs of these skins in the basket already.
  void Load(const std::vector<std::string>& skins = {}) {
    app::InstallGame();
    auto items = std::make_shared<core::CarryingItemsData>();
    for (int i = 0; i < std::ssize(skins); ++i) {
      auto egg = std::make_shared<core::PortableItemData_Egg>();
      egg->skinName = skins[i];
      egg->orderNumber = i;
      egg->isVisible = true;
      items->AddItemsData(egg);
    }
    // Has to come before the scene is loaded, so that the scene starts with these eggs in the
    // basket.
    GameData::SetCarryingItemsData(items);
    TutorialFunnel::OnTracked.Clear();
    // Hooked up before the load as well, so steps tracked while the scene opens are recorded too.
    TutorialFunnel::OnTracked.Add([this](std::string_view step) { funnel.emplace_back(step); });
    test::LoadScene("TutorialCoast");
    character = Scenes::FindComponent<TutorialCharacter>();
    character->Initialize();
    character->Hide();
    character->Appear();
    test::StepSeconds(0.6f);
  }
  // The handler holds a pointer to this fixture and must not outlive it.
  void TearDown() override { TutorialFunnel::OnTracked.Clear(); }

  // Projects the point with the camera as it stands now, then steps two frames, one for the press
  // and one for the release.
  static void TapOn(Vec3 point) { test::Tap(Vec2(Camera::Main()->WorldToScreen(point))); }

  /// Beats the raccoon by a tap, and waits until the creature meets the freed egg.
  Ref<TutorialEggBailoutEgg> FreeTheEgg() {
    const Ref<TutorialEggBailoutEgg> egg = Scenes::FindComponent<TutorialEggBailout>()->BailoutEgg();
    const Ref<TutorialEnemy> raccoon = Scenes::FindComponent<TutorialEnemy>();
    // The checks here are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_EQ(egg->CurrentState(), EggState::JAILED);
    TapOn(raccoon->Position() + Vec3(0, 2, 0));
    EXPECT_TRUE(test::StepUntil([&] { return egg->CurrentState() == EggState::UNLOCKED; }));
    EXPECT_FALSE(Scenes::FindComponent<TutorialGround>()->IsWalkable()) << "the creature is led to the egg";
    // Tests for an empty list first, since back() is undefined on one.
    EXPECT_TRUE(test::StepUntil([&] { return !funnel.empty() && funnel.back() == "12_EggFreed"; }));
    return egg;
  }

  /// Shows the dock as the driver would once the key is collected, with the creature come past the hedge.
  TutorialDock& ShowTheDock() {
    // The dock is not active yet, so the search has to take in all objects.
    TutorialDock& dock = *Scenes::FindComponent<TutorialDock>(Search::All);
    // Starts the creature eight units before the dock along z, so that a walk onto the dock
    // crosses the approach.
    character->Owner().SetPosition(dock.Owner().Position() + Vec3(-2, 0, -8));
    dock.Owner().SetActive(true);
    dock.SetToWaiting();
    test::StepSeconds(0.6f);
    return dock;
  }

  static world::LockPriceContainer& Price(const TutorialDock& dock) {
    return *dock.GetComponentInChildren<world::LockPriceContainer>(Search::All);
  }

  Ref<TutorialCharacter> character;
  std::vector<std::string> funnel;
};

// One starting basket: the name that ends the test's title, the skins already carried, and whether
// the freed egg is expected to stay as an object.
struct Carried {
  const char* basket;
  std::vector<std::string> skins;
  bool shows;
};

class Basket : public Coast, public testing::WithParamInterface<Carried> {};

TEST_P(Basket, TheFreedEggJumpsInForItsTimeAndRidesHomeOnce) {
  const Carried& carried = GetParam();
  Load(carried.skins);
  const Ref<TutorialEggBailoutEgg> egg = FreeTheEgg();
  const Ref<TutorialEggBailout> rescue = Scenes::FindComponent<TutorialEggBailout>();
  // FreeTheEgg returns when the funnel reports the egg as freed, so the time is measured from that
  // step.
  const double jumpStart = Time::Now();
  ASSERT_TRUE(test::StepUntil([&] { return rescue->State() == TutorialActivity::TutorialActivityState::COMPLETED; }));
  // Half a second of wait, the gathering and the rise and fall, and the two frames of the hand-over.
  EXPECT_NEAR(Time::Now() - jumpStart, 2.21, 3 * Time::STEP);
  EXPECT_TRUE(Scenes::FindComponent<TutorialGround>()->IsWalkable());
  const auto& eggs = GameData::GetCarryingItemsData()->eggs;
  // One in all three cases: a full basket of three still gains the record, and a Tiger from before
  // is not added again.
  EXPECT_EQ(std::ranges::count_if(eggs, [](const auto& record) { return record->skinName == "Tiger"; }), 1)
      << "carried, whether or not it shows, and never twice";
  if (carried.shows) {
    ASSERT_TRUE(egg);
    // A visible egg rides along by being part of the creature's own object tree.
    EXPECT_TRUE(egg->Owner().IsWithin(character->Owner()));
    EXPECT_EQ(egg->Owner().GetLayer().Name(), "Ignore Raycast");
  } else {
    // The egg's object is gone only after one more step, and its Ref then tests false.
    test::StepFrames(1);
    EXPECT_FALSE(egg) << "a full basket keeps only its record";
  }
}

// A replay after a run cut short at the boat starts with the egg already carried.
INSTANTIATE_TEST_SUITE_P(Coast, Basket,
                         testing::Values(Carried{"Empty", {}, true},
                                         Carried{"Full", {"Zebra", "Koala", "Panda"}, false},
                                         Carried{"WithTheEggFromBefore", {"Tiger"}, true}),
                         [](const auto& info) { return std::string(info.param.basket); });

TEST_F(Coast, TheHandCallsToTheRingEveryThreeSecondsAndToTheRocksEverySecond) {
  using presentation::UIHintState;
  Load();
  TutorialRocks& rocks = *Scenes::FindComponent<TutorialRocks>(Search::All);
  rocks.Owner().SetActive(true);
  rocks.SetToWaiting();
  // Gives the game time from the call to the hand's next tap. A hand that is already tapping would
  // give 0, because StepUntil tests the condition before it steps.
  const auto secondsToTap = [&] {
    const double start = Time::Now();
    EXPECT_TRUE(test::StepUntil([&] { return rocks.Hint()->State() == UIHintState::TAP; }));
    return Time::Now() - start;
  };
  const float shows = presentation::UIHintFinger::SHOW_HIDE_DURATION;
  // The hand first waits HINT_WAIT, then takes its show time to appear, and only then taps. Two
  // frames of slack allow for the steps in between.
  EXPECT_NEAR(secondsToTap(), TutorialActivity::HINT_WAIT + shows, 2 * Time::STEP);

  character->GoTo(rocks.GetComponentInChildren<TutorialActiveArea>()->Position());
  ASSERT_TRUE(test::StepUntil([&] { return rocks.State() == TutorialActivity::TutorialActivityState::IN_PROGRESS; }));
  // The same sum with a wait of 1 s in place of HINT_WAIT.
  EXPECT_NEAR(secondsToTap(), 1 + shows, 2 * Time::STEP) << "once the rocks take taps";
}

TEST_F(Coast, TheApproachToTheDockLeadsTheCreatureOnOnceWithoutAStopInTheRing) {
  Load();
  TutorialDock& dock = ShowTheDock();
  world::LockPriceContainer& price = Price(dock);
  EXPECT_EQ(price.Owner().GetLayer().Name(), "Activity") << "no taps before the creature is there";

  // Straight up the dock and past the approach, without stopping in the ring.
  character->GoTo(dock.Owner().Position() + Vec3(0, 0, 3.5f));
  // Crossing the approach takes the ground away from the player first; the price accepts taps only
  // later, when it changes to the Default layer.
  ASSERT_TRUE(test::StepUntil([&] { return !Scenes::FindComponent<TutorialGround>()->IsWalkable(); }));
  ASSERT_TRUE(test::StepUntil([&] { return price.Owner().GetLayer().Name() == "Default"; }));
  // The creature stands at WaitHere and not at the z + 3.5 it was sent to, which shows that the
  // dock took over the walk.
  EXPECT_LT(glm::distance(character->Position(), Object::Find("Dock/WaitHere")->Position()), 0.1f);

  // Back across the approach and onto the dock again: the walk is not led a second time.
  Scenes::FindComponent<TutorialGround>()->SetWalkable(true);
  character->GoTo(dock.Owner().Position() + Vec3(0, 0, -4));
  // The way back must be finished before the next walk begins, or the creature might not cross the
  // approach again.
  ASSERT_TRUE(test::StepUntil([&] { return character->CurrentState() == TutorialCharacter::State::IDLE; }));
  character->GoTo(dock.Owner().Position() + Vec3(0, 0, 3));
  ASSERT_TRUE(test::StepUntil([&] { return character->CurrentState() == TutorialCharacter::State::IDLE; }));
  // This time it stops where it was sent, so nothing led it elsewhere.
  EXPECT_LT(glm::distance(character->Position(), dock.Owner().Position() + Vec3(0, 0, 3)), 0.1f);
}

TEST_F(Coast, PayingAtTheDockWithNoKeyStillOpensTheChainsAndTheBoat) {
  Load();
  TutorialDock& dock = ShowTheDock();
  // The boat is inactive until the payment, so it too needs the search through all objects.
  const Ref<TutorialSailAway> boat = Scenes::FindComponent<TutorialSailAway>(Search::All);
  EXPECT_FALSE(boat->Owner().IsActive());
  character->GoTo(dock.GetComponentInChildren<TutorialActiveArea>()->Position());
  world::LockPriceContainer& price = Price(dock);
  ASSERT_TRUE(test::StepUntil([&] { return price.Owner().GetLayer().Name() == "Default"; }));
  // The premise of the test: with a key in the wallet this would be an ordinary payment.
  ASSERT_EQ(core::Wallet::Instance()->KeyBalance(), 0);

  TapOn(price.Owner().Position());
  // The funnel step, the boat and the ground are checked without further waiting, so all three
  // must change within the two frames of the tap.
  EXPECT_THAT(funnel, Contains("17_BoatUnlocked"));
  EXPECT_TRUE(boat->Owner().IsActive());
  EXPECT_TRUE(Scenes::FindComponent<TutorialGround>()->IsWalkable());
  // A second tap while the price shrinks pays nothing more.
  TapOn(price.Owner().Position());
  // The dock counts as unlocked later than the payment, and by then the price must be inactive.
  ASSERT_TRUE(test::StepUntil([&] { return dock.IsUnlocked(); }));
  EXPECT_FALSE(price.Owner().IsActive());
  // The balance stays at 0 and does not go below it, although two taps were made without a key.
  EXPECT_EQ(core::Wallet::Instance()->KeyBalance(), 0);
  EXPECT_EQ(std::count(funnel.begin(), funnel.end(), "17_BoatUnlocked"), 1);
  // Unlocking the boat must not count as boarding it.
  EXPECT_THAT(funnel, Not(Contains("18_BoardedShip")));
}

}  // namespace
}  // namespace tutorial
