/*
 * Checks the creature of the open world and what acts on it: movement locks, walks, pushes,
 * animations, the basket, thrown balls, rewards and exits to other scenes. The fixture loads a
 * walking ground and keeps the scene's creature. Most tests move it with a tap or a scripted walk
 * and step time until it is idle. Locks run through many of them, because a tap walks the creature
 * only when nothing holds it, so a final tap often serves as proof that it is free.
 */
#include <functional>
#include <map>

#include <fmt/ranges.h>

#include "app/game.h"
#include "core/foundation/i_creature.h"
#include "core/input/movement_hold.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/scene_loader.h"
#include "core/wallet/wallet.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/rewards/award.h"
#include "world/rewards/gem.h"
#include "world/rewards/key.h"
#include "world/throwing/projectile.h"

namespace world {
namespace {

using core::MovementHold;
using enum CharacterState;
using testing::Contains;

/// An egg that the basket accepts.
class SampleEgg final : public PortableItem {
 public:
  // The object's name serves as the skin, which lets the basket test look up "Zebra" and "Panda"
  // in the saved data.
  std::optional<std::string> CarriedSkin() const override { return Owner().name; }
};

class Dummy : public Component {};
// Derives from the type the ball is thrown at, to show that a subclass does not count as a hit.
class DerivedDummy final : public Dummy {};

class Creature : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    // Comes before the scene load, so that no calendar gets in the way of the tests.
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
    test::StepFrames(2);
    creature = Character::Instance();
  }

  static void TapGround(Vec3 point) { test::Tap(Vec2(Camera::Main()->WorldToScreen(point))); }
  // Reports a timeout by returning false instead of failing, so callers have to assert the result.
  bool StepUntilIdle() const {
    return test::StepUntil([this] { return creature->State() == STATE_IDLE; });
  }

  Ref<Character> creature;
};

TEST_F(Creature, OnlyTheOwnerOfATypedLockReleasesIt) {
  // Gem's lock comes first and wins. The plain lock and Key's lock are each refused with a logged
  // line, and neither of their unlocks touches Gem's.
  creature->LockMovementStrict<Gem>();
  creature->LockMovement();
  creature->LockMovementStrict<Key>();
  creature->UnlockMovement();
  creature->UnlockMovementStrict<Key>();
  TapGround({5, 0, 0});
  EXPECT_TRUE(creature->IsLocked());
  EXPECT_THAT(test::LoggedLines(), Contains("Tried to simply lock movement while it is already locked by Gem"));
  EXPECT_THAT(test::LoggedLines(),
              Contains("Tried to strictly lock movement by Key while it is already locked by Gem"));

  creature->UnlockMovementStrict<Gem>();
  test::StepFrames();
  TapGround({5, 0, 0});
  EXPECT_TRUE(creature->IsWalking());
}

/// A release undoes its own hold and no other: the creature walks again only once the last of its holders lets go.
TEST_F(Creature, AReleaseUndoesOnlyItsOwnHold) {
  MovementHold first;
  MovementHold second;
  // A tilde marks the release that belongs to the step of the same name.
  const std::map<std::string, std::function<void()>> steps{
      {"first", [&] { first.Take(); }},
      {"~first", [&] { first.Release(); }},
      {"second", [&] { second.Take(); }},
      {"~second", [&] { second.Release(); }},
      {"lock", [&] { creature->LockMovement(); }},
      {"~lock", [&] { creature->UnlockMovement(); }},
      {"gem", [&] { creature->LockMovementStrict<Gem>(); }},
      {"~gem", [&] { creature->UnlockMovementStrict<Gem>(); }},
  };
  // The second order takes `first` twice and releases it once, so taking a hold again does not add
  // to it. The others nest and overlap holds with plain and typed locks.
  for (const std::vector<std::string>& order : std::vector<std::vector<std::string>>{
           {"first", "second", "~first", "~second"},
           {"first", "first", "second", "~second", "~first"},
           {"lock", "first", "~first", "~lock"},
           {"first", "lock", "~lock", "~first"},
           {"gem", "first", "~first", "~gem"},
           {"first", "gem", "~gem", "~first"},
       }) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(order, " ")));
    for (std::size_t step = 0; step < order.size(); ++step) {
      steps.at(order[step])();
      test::StepFrames();
      // The creature must stay locked after each step but the last. In the order lock, first,
      // ~first, ~lock it is still locked after the third step, since 3 is less than 4, and free
      // after the fourth.
      EXPECT_EQ(creature->IsInputLocked(), step + 1 < order.size()) << "after " << order[step];
    }
  }
  TapGround({5, 0, 0});
  EXPECT_TRUE(creature->IsWalking());
}

TEST_F(Creature, AHoldLetsGoWithItsHolderAndOutlastsAScriptedWalk) {
  {
    // The hold is never released by hand; leaving the block destroys it, and that frees the
    // creature.
    MovementHold hold;
    hold.Take();
    EXPECT_TRUE(creature->IsLocked());
  }
  test::StepFrames();
  EXPECT_FALSE(creature->IsInputLocked());

  MovementHold hold;
  hold.Take();
  // A scripted walk moves the creature although the hold is still taken, and leaves a lock of its
  // own on arrival. The hold's release does not lift that lock; only UnlockMovement does.
  creature->GoToPosition({-5, 0, 0});
  ASSERT_TRUE(StepUntilIdle());
  hold.Release();
  EXPECT_TRUE(creature->IsInputLocked()) << "the walk's caller has yet to release it";
  creature->UnlockMovement();
  test::StepFrames();
  TapGround({5, 0, 0});
  EXPECT_TRUE(creature->IsWalking());
}

/// The floors below the world see the scene's one creature: not a second one, which goes, and none once it is gone.
TEST_F(Creature, TheCreatureSeenFromBelowIsTheScenesOne) {
  const Ref<Object> second = creature->Owner().Clone();
  // The surplus creature removes itself within the stepped time, which empties the reference to
  // it.
  test::StepFrames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(core::ICreature::Current() == creature);
  EXPECT_TRUE(core::ICreature::Transform() == &creature->Owner());

  // DestroyNow takes effect without a frame, so the lookups right below must already come back
  // empty.
  creature->DestroyNow();
  EXPECT_FALSE(core::ICreature::Current());
  EXPECT_FALSE(core::ICreature::Transform());
  MovementHold hold;
  // With no creature there is nothing to hold, and the hold does not count itself as taken.
  hold.Take();
  EXPECT_FALSE(hold.IsHeld());
}

TEST_F(Creature, AScriptedWalkIgnoresWallsAndLocksAndEndsLocked) {
  constexpr Vec3 BEHIND_THE_WALL{-20, 0, 0};
  int arrivals = 0;
  creature->OnCharacterInPosition.Add([&] { ++arrivals; });
  creature->GoToPosition(BEHIND_THE_WALL);
  // A lock and unlock in the middle of the walk must neither halt it nor use up the lock that it
  // leaves at its end.
  creature->LockMovement();
  creature->UnlockMovement();
  ASSERT_TRUE(StepUntilIdle());
  // The creature is locked on arrival, so this tap must not move it; the exact position below
  // proves it.
  TapGround({-25, 0, 0});
  test::StepFrames(5);
  EXPECT_EQ(creature->Position(), BEHIND_THE_WALL);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Creature, AWalkThatAListenerStartsWhenTheWayIsBlockedGoesOn) {
  constexpr Vec3 LEAD_IN{-5, 0, 5};
  // The new walk starts inside the stop event itself. Whatever the creature does after raising the
  // event must not overwrite that walk.
  const Subscription stopped = creature->OnCharacterStopped.Add([&] { creature->GoToPosition(LEAD_IN); });
  // The point lies behind the wall, so the walk is cut short and the stop is raised.
  TapGround({-18, 0, 0});
  ASSERT_TRUE(test::StepUntil([&] { return !creature->IsWalking(); }));
  // Removed so that no later stop sends the creature off again.
  creature->OnCharacterStopped.Remove(stopped);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(creature->Position(), LEAD_IN);
}

TEST_F(Creature, APushCarriesItAsFarAsAWallAllows) {
  creature->GetPushed(-RIGHT, 7);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_NEAR(creature->Position().x, -7, 0.03f);
  // From -7 a free push would end at -14; the wall holds the creature at about -12.23.
  creature->GetPushed(-RIGHT, 7);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_NEAR(creature->Position().x, -12.23f, 0.01f);
}

/// As a guard that is back at its post when a game comes back, with the creature saved where it stands.
TEST_F(Creature, WalksOutOfWhatComesToStandOverItOnAnySide) {
  for (const Vec3 target : {Vec3(-6, 0, 0), Vec3(8, 0, 0), Vec3(0, 0, 6)}) {
    SCOPED_TRACE(fmt::format("to {}", target));
    // Each round starts from the origin again, inside the next guard: its capsule has a radius of
    // 1.7 and its centre is only 1 away.
    creature->Owner().SetPosition(Vec3(0));
    Object& guard =
        test::Spawn("{position: [1, 0, 0], CapsuleCollider: {radius: 1.7, height: 6, center: [0, 1.4, 0]}}");
    // The three targets lead away from the guard's centre, straight through it and off to one
    // side. Starting inside the collider must block none of them.
    TapGround(target);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_LT(glm::distance(creature->Position(), target), 0.01f);
    guard.Destroy();
  }
}

TEST_F(Creature, TheRigHasEveryMoodAndLetsGoOfABallOnEitherSide) {
  CharacterAnimations& animations = *creature->GetComponentInChildren<CharacterAnimations>();
  // PlayDressUpAnimation returns a length, above 0 for moods 1 to 16 and 0 for a number the rig
  // does not have.
  for (int mood = 1; mood < 17; ++mood) EXPECT_GT(animations.PlayDressUpAnimation(mood), 0);
  EXPECT_EQ(animations.PlayDressUpAnimation(17), 0);
  for (const float side : {-1.0f, 1.0f}) {
    EXPECT_FLOAT_EQ(animations.PlayJump(RIGHT * side), 1.2f);
    animations.PlayEat(RIGHT * side);
    // Empty until the callback runs, which tells a ball not yet let go from one let go at offset
    // 0.
    std::optional<Vec3> hand;
    animations.PlayShoot(RIGHT * side, [&](Vec3 offset) { hand = offset; });
    ASSERT_TRUE(test::StepUntil([&] { return hand.has_value(); }, 1));
    // The hand is 2 out on the side of the throw: -2 to the left, 2 to the right.
    EXPECT_EQ(hand->x, 2 * side);
  }
}

TEST_F(Creature, WalkingStraightAwayShowsItsBackAndEveryOtherMoveItsFace) {
  CharacterAnimations& animations = *creature->GetComponentInChildren<CharacterAnimations>();
  const auto showsBack = [&] {
    // The back is an animation laid on a track of its own, so its name there tells which side is
    // showing.
    return animations.Tracks().CurrentName(CharacterAnimations::BEHIND_TRACK) == "FromBehind";
  };
  const struct {
    Vec3 heading;
    bool isSeenFromBehind;
  } walks[] = {{FORWARD, true}, {-FORWARD, false}, {RIGHT, false}, {FORWARD + RIGHT, false}, {FORWARD, true}};
  // The walks follow on from one another, so they also test the change from back to face. The last
  // one leaves the back showing, which gives the idle check something to clear.
  for (const auto& [heading, isSeenFromBehind] : walks) {
    animations.PlayWalk(heading);
    EXPECT_EQ(showsBack(), isSeenFromBehind) << "heading " << heading.x << "," << heading.z;
  }
  animations.PlayIdle();
  EXPECT_FALSE(showsBack()) << "standing, it turns round to the viewer";
}

TEST_F(Creature, TheBasketShowsThreeItemsAndClosesUpItsNumbers) {
  std::vector<bool> shown;
  for (const char* skin : {"Tiger", "Zebra", "Koala", "Panda"}) {
    SampleEgg& egg = Object::Create(skin).AddComponent<SampleEgg>();
    Character::AddItemToBag(egg, [&](Ref<Object> slot, bool isVisible) {
      // The fourth item still goes into the basket and is only reported as not visible.
      shown.push_back(isVisible);
      egg.Owner().SetParent(slot, Keep::Local);
    });
    Character::AnimateItemAddToBackpack();
  }
  EXPECT_THAT(shown, testing::ElementsAre(true, true, true, false));

  Vec3 origin{0};
  // `origin` is filled in by the call; it starts at zero, so a height above 0 shows that it was
  // written.
  Character::RemoveItemFromBag(core::GameData::GetCarryingEggData("Zebra"), origin);
  test::StepSeconds(2);
  EXPECT_GT(origin.y, 0);
  EXPECT_FALSE(Object::Find("Zebra"));
  EXPECT_TRUE(Object::Find("Item3/Koala"));
  // The order numbers start at 0, so Panda was 3 and moves to 2 once Zebra, number 1, is gone.
  EXPECT_EQ(core::GameData::GetCarryingEggData("Panda")->orderNumber, 2);
}

TEST_F(Creature, ABallHitsOnlyItsExactTarget) {
  test::Spawn("{name: Near, position: [5, 2, -8], SphereCollider: {radius: 1}}").AddComponent<DerivedDummy>();
  test::Spawn("{name: Far, position: [12, 2, -8], SphereCollider: {radius: 1}}").AddComponent<Dummy>();
  // The ball aimed at 0 meets nothing. The one aimed at 8 passes Near at x 5, which is only a
  // DerivedDummy, and falls short of Far, whose sphere begins at 11. The one aimed at 12 hits Far.
  for (const auto& [targetX, hits] : {std::pair(0.0f, false), {8.0f, false}, {12.0f, true}}) {
    bool hasHit = false;
    const auto ball = Template<Projectile>::Find("Creature/Ball").InstantiateAt({0, 2.13f, -8});
    ball->ThrowProjectileAt<Dummy>(
        {targetX, 0, -8}, [&] { hasHit = true; }, true);
    // With the last argument true the ball goes away whether it has hit or not, so its removal
    // ends the wait in all three cases.
    ASSERT_TRUE(test::StepUntil([&] { return !ball; }, 2));
    EXPECT_EQ(hasHit, hits) << targetX;
  }
}

TEST_F(Creature, ABallFliesForItsDistanceAndOneLeftToLandStays) {
  // The flight time is not in proportion to the distance: 1 takes 0.1 s, 10 takes 0.5 s and 100
  // takes 4 s.
  for (const auto& [distance, seconds] : {std::pair(1.0f, 0.1f), {10.0f, 0.5f}, {100.0f, 4.0f}}) {
    const auto ball = Template<Projectile>::Find("Creature/Ball").InstantiateAt({0, 2.13f, 30});
    ball->ThrowProjectileAt<Dummy>(
        {distance, 0, 30}, [] {}, false);
    const double thrown = Time::Now();
    ASSERT_TRUE(test::StepUntil([&] { return !ball->IsFlying(); }, 5)) << distance;
    EXPECT_NEAR(Time::Now() - thrown, seconds, 0.05) << distance;
    EXPECT_NEAR(ball->Owner().Position().x, distance, 0.01f) << distance;
    // With the last argument false the ball must still be there some frames after landing, and the
    // test removes it itself.
    test::StepFrames(3);
    ASSERT_TRUE(ball) << distance;
    ball->Owner().Destroy();
  }
}

TEST_F(Creature, AGemIsReportedAndCreditedOnceAndAFarOneWaits) {
  const auto gems = Template<Gem>::Find(Gem::TEMPLATE);
  const Ref<Gem> far = gems.InstantiateAt({0, 0, 40});
  far->Scatter({0, 0, 40});
  int reports = 0;
  gems.InstantiateAt({1, 0, 0})->OnCollect.Add([&] { ++reports; });
  test::StepSeconds(0.4f);
  // The near gem is still on its way after 0.4 s; the wallet is credited later, not when the gem
  // appears.
  EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
  test::StepSeconds(5);
  // Stays at 1 because the gem pays once and the other, 40 away, is not drawn in.
  EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 1);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(far);
}

TEST_F(Creature, AKeyFallsAndThenComesFromAfar) {
  // The key starts 3 up and more than 31 away from the origin, and nobody walks to it: it reaches
  // the wallet by itself.
  const Ref<Key> key = Template<Key>::Find("Rewards/Key").InstantiateAt({-30, 3, 10});
  ASSERT_TRUE(test::StepUntil([&] { return !key; }, 6));
  EXPECT_EQ(core::Wallet::Instance()->KeyBalance(), 1);
}

TEST_F(Creature, AnAwardIsGivenOnce) {
  Object& quest = test::Spawn(R"(
name: Quest
position: [10, 0, 0]
Award:
  awardFunctions:
    - {type: Enable, effectOn: Prize, focusOnAward: true}
    - {type: Disable, effectOn: Sign}
    - {type: Instantiate, effectOn: Prize}
children: [{name: Prize, active: false, position: [1, 0, 0]}, {name: Sign}])");
  quest.GetComponent<Award>()->GiveAwards();
  // The second call must do nothing. Otherwise Instantiate would add another copy and the quest
  // would have four children, not three.
  quest.GetComponent<Award>()->GiveAwards();
  ASSERT_EQ(quest.ChildCount(), 3);
  EXPECT_TRUE(quest.Child(0).IsActive());
  EXPECT_FALSE(quest.Child(1).IsActive());
  // The copy's local x is 11, the quest's 10 plus the prize's own 1.
  EXPECT_EQ(quest.Child(2).LocalPosition().x, 11);
  // One award asks for focus, so the creature is locked as soon as the awards are given.
  EXPECT_TRUE(creature->IsLocked());
  EXPECT_TRUE(StepUntilIdle());
}

TEST_F(Creature, AnExitToAnAdditiveSceneFreesItAfterwards) {
  test::AddAsset("scenes/Ride.yaml", "- {name: Ride}");
  test::Spawn(R"(
name: Exit
position: [0, 0, 8]
TriggerAreaSceneLoader: {targetSceneName: Ride, loadingMode: Additive}
SphereCollider: {radius: 2, isTrigger: true})");
  test::StepSeconds(3.1f);
  // Walks the creature into the exit's trigger, which loads the ride on top of the current scene.
  TapGround({0, 0, 8});
  ASSERT_TRUE(test::StepUntil([] { return Scenes::Active().Name() == "Ride"; }, 5));
  test::StepSeconds(1);
  core::SceneLoader::TryCloseLoadedScene({}, true);
  ASSERT_TRUE(StepUntilIdle());
  test::StepSeconds(2);
  // The creature must be free once the ride is closed, or the player would come back unable to
  // walk.
  EXPECT_FALSE(creature->IsInputLocked());
  EXPECT_FALSE(Scenes::Find("Ride"));
}

// The limits are inclusive: 10 and -170 already count as sideways, while 9.9 and -170.1 still
// count as straight, towards or away from the viewer.
TEST(CharacterAnimations, FacesSidewaysFromTenDegreesOn) {
  EXPECT_TRUE(CharacterAnimations::IsFacingRight(10));
  EXPECT_TRUE(CharacterAnimations::IsFacingStraight(9.9f));
  EXPECT_TRUE(CharacterAnimations::IsFacingLeft(-170));
  EXPECT_TRUE(CharacterAnimations::IsFacingStraight(-170.1f));
}

}  // namespace
}  // namespace world
