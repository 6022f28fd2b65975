/*
 * Plays the tutorial's coast with taps on pixels worked out from world positions, once step by
 * step and once with monkey input between the steps. Arrive readies the creature and starts
 * recording the funnel. The helpers after it play one step each and have to run in the order of
 * the full test, since each waits for a step that comes up only when the one before is done. The
 * clumsy run has no such fixed order: Nudge asks the driver for the current step and makes the tap
 * it needs. Saves are read after Play has returned.
 */
#include <cstdlib>

#include "core/scene_flow/tutorial_funnel.h"
#include "core/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "play.h"
#include "playtest/monkey.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_debris_rocks.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_dock.h"
#include "tutorial/tutorial_egg_bailout.h"
#include "tutorial/tutorial_egg_bailout_egg.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_house.h"
#include "tutorial/tutorial_reward.h"
#include "tutorial/tutorial_rocks.h"
#include "tutorial/tutorial_upgrading.h"
#include "world/bag/items_bag.h"
#include "world/locks/lock_price_container.h"

namespace playtest {
namespace {

using core::TutorialFunnel;
using testing::HasSubstr;
using tutorial::TutorialActiveArea;
using tutorial::TutorialActivities;
using tutorial::TutorialActivity;
using tutorial::TutorialCharacter;
using tutorial::TutorialEggBailout;
using tutorial::TutorialEggBailoutEgg;
using tutorial::TutorialEnemy;
using State = TutorialCharacter::State;
using Step = TutorialActivity::TutorialActivityState;

const PlayOptions COAST{.scene = "TutorialCoast", .usesTestAssets = true};

/// With TUTORIAL_SHOTS naming a folder, each moment is kept there as a picture to look at.
void Snap(Player& player, const std::string& name) {
  // getenv gives null when the variable is unset, so an ordinary run takes no pictures.
  if (const char* folder = std::getenv("TUTORIAL_SHOTS")) player.Shoot(std::string(folder) + "/" + name + ".png");
}

/// The creature grows in where the nursery would have left it, and the funnel is followed into `funnel`.
TutorialCharacter& Arrive(Player& player, std::vector<std::string>& funnel) {
  // The handler keeps a reference to the caller's vector, so the vector has to outlive every step
  // tracked during the play.
  TutorialFunnel::OnTracked.Add([&funnel](std::string_view step) { funnel.emplace_back(step); });
  TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
  character.Initialize();
  character.Hide();
  character.Appear();
  // Appearing takes time; the callers tap only once the creature is idle.
  player.WaitUntil("the creature to appear", [&] { return character.CurrentState() == State::IDLE; });
  return character;
}

/// Taps the raccoon from where the creature stands, and waits for the freed egg to land in the basket.
void RescueTheEgg(Player& player, TutorialCharacter& character) {
  const Ref<TutorialEggBailout> rescue = Scenes::FindComponent<TutorialEggBailout>();
  const Ref<TutorialEggBailoutEgg> egg = rescue->BailoutEgg();
  const Ref<TutorialEnemy> raccoon = Scenes::FindComponent<TutorialEnemy>();
  // The hint alone is not enough: the raccoon must also have grown past 0.9 of its full scale, so
  // that the tap, aimed 2 units above its origin, meets its body.
  player.WaitUntil("the hand on the raccoon", [&] { return rescue->Hint() && raccoon->Owner().LocalScale().x > 0.9f; });
  EXPECT_EQ(egg->CurrentState(), TutorialEggBailoutEgg::State::JAILED);
  Snap(player, "1-raccoon");
  player.Wait(1);
  player.Tap(PixelOf(raccoon->Position() + Vec3(0, 2, 0)));
  player.WaitUntil("the egg to break out",
                   [&] { return egg->CurrentState() == TutorialEggBailoutEgg::State::UNLOCKED; });
  Snap(player, "2-free");
  // The step completes only after the egg's flight, so the checks of the basket below must come
  // after this wait.
  player.WaitUntil("the egg to land in the basket", [&] { return rescue->State() == Step::COMPLETED; });
  Snap(player, "3-carried");
  // The reference is tested before it is followed, so an egg that was destroyed on the way fails
  // the check instead of crashing the test.
  EXPECT_TRUE(egg && egg->Owner().IsWithin(character.Owner())) << "it rides in a slot of the basket";
  EXPECT_TRUE(character.GetComponentInChildren<world::ItemsBag>());
}

/// The step's ring, which is the first under it.
Vec2 RingOf(const TutorialActivity& step) {
  return PixelOf(step.GetComponentInChildren<TutorialActiveArea>()->Position());
}

// Polls the step's state until it equals the one asked for. The wait is labelled with the step's
// object name, which tells one step's wait from another's.
void WaitFor(Player& player, const TutorialActivity& step, Step state) {
  player.WaitUntil(step.Owner().name + " to move on", [&] { return step.State() == state; });
}

/// Into the ring, from where the creature is led to the rocks; a tap on them throws the raccoon's bomb.
void BlastTheRocks(Player& player) {
  // Held as the base type, which is all that RingOf and WaitFor need.
  TutorialActivity& step = *Scenes::FindComponent<tutorial::TutorialRocks>();
  WaitFor(player, step, Step::WAITING);
  player.Wait(2);
  Snap(player, "4-rocks");
  player.Tap(RingOf(step));
  WaitFor(player, step, Step::IN_PROGRESS);
  EXPECT_FALSE(Scenes::FindComponent<tutorial::TutorialGround>()->IsWalkable()) << "the creature stays for its throw";
  player.Wait(1.2f);
  Snap(player, "5-blast-hint");
  player.Tap(PixelOf(step.Owner().Position() + Vec3(0, 2, 0)));
  WaitFor(player, step, Step::COMPLETED);
  // The step's completion does not by itself mean that the rocks are out of sight, so their going
  // is awaited before the debris is looked for.
  player.WaitUntilGone("Rocks/Rocks");
  EXPECT_TRUE(IsShown("Rocks/Debris"));
}

/// Into the ring before the ruin, and a tap on its price.
void BuildTheHouse(Player& player, TutorialCharacter& character) {
  TutorialActivity& step = *Scenes::FindComponent<tutorial::TutorialUpgrading>();
  WaitFor(player, step, Step::WAITING);
  // The step can be waiting while the creature still finishes its throw, and a tap on the ring is
  // meant to send it walking.
  player.WaitUntil("the creature to be free of its throw", [&] { return character.CurrentState() == State::IDLE; });
  player.Wait(1);
  Snap(player, "6-ruin");
  player.Tap(RingOf(step));
  WaitFor(player, step, Step::IN_PROGRESS);
  player.Wait(1);
  Snap(player, "7-price");
  // The tap is aimed 1.75 units above the tag's origin.
  player.Tap(PixelOf(Object::Find("Building/House/Tag")->Position() + Vec3(0, 1.75f, 0)));
  player.WaitUntilShown("Building/House/Built");
  WaitFor(player, step, Step::COMPLETED);
  Snap(player, "8-built");
}

void CollectTheKey(Player& player) {
  Ref<tutorial::TutorialReward> key;
  player.WaitUntil("the key to land", [&] {
    // Looked up anew on each poll, because the key may not exist yet when the wait begins. The
    // last lookup stays in the outer reference for the tap.
    key = Scenes::FindComponent<tutorial::TutorialReward>();
    return key && key->HasLanded();
  });
  player.Tap(PixelOf(key->Owner().Position()));
  // The reference turns false once the key's object is destroyed, which is how its arrival at the
  // bar is noticed.
  player.WaitUntil("the key to reach its bar", [&] { return !key; });
}

/// Onto the dock, a tap on the lock's price, and aboard.
void SailAway(Player& player) {
  tutorial::TutorialDock& dock = *Scenes::FindComponent<tutorial::TutorialDock>();
  // Its state says nothing: the step's own start, a frame after the driver shows it, puts it back to disabled.
  player.WaitUntil("the dock's turn", [&] { return TutorialActivities::Instance()->CurrentActivity() == &dock; });
  player.Wait(2);
  Snap(player, "9-dock");
  player.Tap(RingOf(dock));
  const Ref<world::LockPriceContainer> price = dock.GetComponentInChildren<world::LockPriceContainer>();
  // The price can be there before it can be tapped; its layer turning to Default is the sign that
  // taps will reach it.
  player.WaitUntil("the price to take taps", [&] { return price->Owner().GetLayer().Name() == "Default"; });
  player.Wait(0.5f);
  Snap(player, "10-lock");
  player.Tap(PixelOf(price->Owner().Position()));
  player.WaitUntil("the chains to open", [&] { return dock.IsUnlocked(); });
  // The key collected on the coast has been spent on the lock.
  EXPECT_EQ(core::Wallet::Instance()->KeyBalance(), 0);
  player.Wait(1.2f);
  Snap(player, "11-open");
  player.Tap(PixelOf(Object::Find("Dock/Boat/Boarding")->Position()));
  player.WaitForScene("Home");
}

TEST(TutorialCoast, TheEggIsFreedTheRocksBlastedTheHouseBuiltAndTheBoatUnchained) {
  Play(COAST, [](Player& player) {
    std::vector<std::string> funnel;
    TutorialCharacter& character = Arrive(player, funnel);
    EXPECT_TRUE(Object::Find("Rocks/Rocks")->IsActive()) << "the way on is there from the start";
    EXPECT_TRUE(Object::Find("Building/House")->IsActive());
    // The debris must start inactive, so the search has to take in inactive objects too.
    EXPECT_FALSE(Scenes::FindComponent<tutorial::TutorialDebrisRocks>(Search::All)->Owner().IsActive());
    // Added before the rescue, to be spent on the house: the balance is back to 0 once
    // BuildTheHouse returns.
    core::Wallet::Instance()->AddDiamonds(4);
    RescueTheEgg(player, character);
    BlastTheRocks(player);
    BuildTheHouse(player, character);
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
    CollectTheKey(player);
    SailAway(player);
    // The whole list is compared, so a step that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(funnel, (std::vector<std::string>{"11_RacoonDefeated", "12_EggFreed", "14_TutorialRocksDestroyed",
                                                "15_TutorialHouseUpgraded", "16_KeyFound", "17_BoatUnlocked",
                                                "18_BoardedShip"}));
  });
  EXPECT_THAT(ReadSave("CharacterData_saved.json"), HasSubstr("Tiger"));
  EXPECT_THAT(ReadSave("AchievementData_saved.json"), HasSubstr(R"("tutorialCompleted":true)"));
}

/// Waits without failing; whether the condition came true.
bool WaitAWhile(Player& player, const std::function<bool()>& condition, float seconds) {
  // Checks every quarter of a second and once more at the end. With 5 seconds that is 20 checks in
  // the loop, at 0 to 4.75, and a last one at 5.
  for (float waited = 0; waited < seconds; waited += 0.25f) {
    if (condition()) return true;
    player.Wait(0.25f);
  }
  return condition();
}

/// Whatever the creature was left doing, the one thing that the current step waits for. The boat may have been boarded
/// by then, and the scene gone.
void Nudge(Player& player, Ref<TutorialCharacter> creature) {
  // A creature that is gone counts as still, so that the waits end at once when the scene has been
  // left.
  const auto isStill = [&] { return !creature || creature->CurrentState() == State::IDLE; };
  WaitAWhile(player, isStill, 5);
  // The wait above may have seen the scene go, so both are checked again before they are
  // dereferenced.
  if (!creature || !TutorialActivities::Instance()) return;
  TutorialCharacter& character = *creature;
  const TutorialActivity& step = *TutorialActivities::Instance()->CurrentActivity();
  if (const auto* rescue = dynamic_cast<const TutorialEggBailout*>(&step)) {
    const Ref<TutorialEnemy> raccoon = Scenes::FindComponent<TutorialEnemy>();
    // With the raccoon beaten there is nothing left to tap; the egg makes its own way to the
    // basket.
    if (!raccoon || raccoon->IsDefeated()) return;
    // From farther than 15 units the creature is first sent to a spot 9 units from the rescue
    // along negative z. With the rescue at (0, 0, 0) that is a tap on (0, 0, -9).
    if (glm::distance(character.Position(), raccoon->Position()) > 15) {
      player.Tap(PixelOf(rescue->Owner().Position() + Vec3(0, 0, -9)));
      WaitAWhile(player, isStill, 5);
    }
    player.Tap(PixelOf(raccoon->Position() + Vec3(0, 2, 0)));
  } else if (const auto* rocks = dynamic_cast<const tutorial::TutorialRocks*>(&step)) {
    // In progress means that the creature already stands in the ring, so the rocks take the tap;
    // before that, the ring does.
    player.Tap(rocks->State() == Step::IN_PROGRESS ? PixelOf(rocks->Owner().Position() + Vec3(0, 2, 0))
                                                   : RingOf(*rocks));
  } else if (const auto* building = dynamic_cast<const tutorial::TutorialUpgrading*>(&step)) {
    player.Tap(building->State() == Step::IN_PROGRESS
                   ? PixelOf(Object::Find("Building/House/Tag")->Position() + Vec3(0, 1.75f, 0))
                   : RingOf(*building));
  } else if (const auto* dock = dynamic_cast<const tutorial::TutorialDock*>(&step)) {
    const Ref<world::LockPriceContainer> price = dock->GetComponentInChildren<world::LockPriceContainer>();
    // Three stages, the latest first: with the lock open or its price put away, the boat is
    // tapped; with the price on the Default layer, the price; otherwise the ring.
    if (dock->IsUnlocked() || (price && !price->Owner().IsActive())) {
      player.Tap(PixelOf(Object::Find("Dock/Boat/Boarding")->Position()));
    } else if (price && price->Owner().GetLayer().Name() == "Default") {
      player.Tap(PixelOf(price->Owner().Position()));
    } else {
      player.Tap(RingOf(*dock));
    }
  } else if (const Ref<tutorial::TutorialReward> key = Scenes::FindComponent<tutorial::TutorialReward>()) {
    // Reached only when the current step is none of the four above. A key still in the air is left
    // for a later turn.
    if (key->HasLanded()) player.Tap(PixelOf(key->Owner().Position()));
  }
  player.Wait(0.5f);
  // The half second before this lets the tap set the creature moving; otherwise it could still
  // look idle and the wait would end at once.
  WaitAWhile(player, isStill, 8);
  player.Wait(1.5f);
}

// The parameter is the seed of the game.
class Clumsy : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Clumsy, AfterAMonkeyAtEveryTurnTheBoatStillSailsHome) {
  // A copy, since COAST is shared by the tests and only the seed changes here.
  PlayOptions options = COAST;
  options.game.seed = GetParam();
  Play(options, [](Player& player) {
    std::vector<std::string> funnel;
    // Held by reference that knows when it is gone: a burst may sail home and take the creature with its scene.
    const Ref<TutorialCharacter> character = &Arrive(player, funnel);
    Monkey monkey(player);
    // Ends as soon as the boarding is tracked, or after 40 turns; in the second case the wait for
    // Home below decides the outcome.
    for (int turn = 0; turn < 40 && !std::ranges::count(funnel, "18_BoardedShip"); ++turn) {
      monkey.Play(20);
      Nudge(player, character);
    }
    // The last burst may have played on in Home.
    player.WaitUntil("Home", [&] { return player.CountEvents("scene Home") > 0; });
  });
  EXPECT_THAT(ReadSave("CharacterData_saved.json"), HasSubstr("Tiger"));
}

INSTANTIATE_TEST_SUITE_P(TutorialCoast, Clumsy, testing::Values(1, 2, 3));

// Stops after the rescue, to show that this step alone leaves the ground walkable and writes no
// character save.
TEST(TutorialCoast, TheRaccoonIsBeatenAndTheFreedEggJumpsIntoTheBasket) {
  Play(COAST, [](Player& player) {
    std::vector<std::string> funnel;
    TutorialCharacter& character = Arrive(player, funnel);
    RescueTheEgg(player, character);
    EXPECT_EQ(funnel, (std::vector<std::string>{"11_RacoonDefeated", "12_EggFreed"}));
    EXPECT_TRUE(Scenes::FindComponent<tutorial::TutorialGround>()->IsWalkable());
  });
  EXPECT_TRUE(ReadSave("CharacterData_saved.json").empty()) << "nothing is saved before the boat";
}

}  // namespace
}  // namespace playtest
