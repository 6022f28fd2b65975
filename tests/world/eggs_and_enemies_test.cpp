/*
 * Drives eggs and an enemy through a running scene, then judges the result by states, positions
 * and the saved basket. Each test begins with a newly installed game and the WalkingGround scene;
 * the follower tests add one initialized egg to it. A Ref also serves as a probe here: when it
 * turns false, its object is gone.
 */
#include "app/game.h"
#include "core/saves/game_data.h"
#include "engine/rig/rig_renderer.h"
#include "support/engine_test.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/eggs/egg.h"
#include "world/eggs/egg_old.h"
#include "world/eggs/island_egg.h"
#include "world/fights/enemy.h"

namespace world {
namespace {

using core::GameData;

class OpenGround : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
    // Two frames run after the load, so a test body starts on a scene that has already updated.
    test::StepFrames(2);
  }

  static bool IsCreatureFree() { return Character::Instance()->State() == CharacterState::STATE_IDLE; }
};

class FollowerEgg : public OpenGround {
 protected:
  void SetUp() override {
    OpenGround::SetUp();
    egg = test::Spawn(R"(
name: Follower
position: [12, 0, 0]
Egg: {shadowTweenAnimator: Shadow}
SphereCollider: {radius: 1}
children:
  - {name: Shadow, TweenAnimator: {data: {changeScale: true, scale: 0.6, duration: 0.3}}}
  - {name: Figure, RigRenderer: {rig: egg, skin: Tiger}, EggAnimations: {}}
)")
              .GetComponent<Egg>();
    egg->Initialize();
  }

  float DistanceTo(Vec3 point) const { return glm::distance(egg->Owner().Position(), point); }

  Ref<Egg> egg;
};

TEST_F(FollowerEgg, FollowsOnlyOnceFreedAndTappedAndGoesOnAfterBeingHidden) {
  // A tap on a jailed egg must leave it jailed; taps count only once Unlock has supplied the
  // callback, and then just the first.
  egg->SetToJailed();
  egg->Clicked({});
  EXPECT_EQ(egg->State(), Egg::EggState::JAILED);

  int taps = 0;
  egg->Unlock([&] { ++taps; });
  egg->Clicked({});
  egg->Clicked({});
  EXPECT_EQ(taps, 1);
  // Hiding the egg after the tap must not end the following: it still has to settle 4 units from
  // the creature, to within 0.001, in 3 seconds.
  egg->Owner().SetActive(false);
  egg->Owner().SetActive(true);
  EXPECT_TRUE(test::StepUntil([&] { return std::abs(DistanceTo(Character::Instance()->Position()) - 4) < 0.001f; }, 3));
}

TEST_F(FollowerEgg, ReportsItsArrivalByHopsAndByOneJump) {
  bool hasArrived = false;
  egg->GoToPosition({1, 0, 0}, [&] { hasArrived = true; });
  ASSERT_TRUE(test::StepUntil([&] { return hasArrived; }, 5));
  EXPECT_LT(DistanceTo({1, 0, 0}), 0.1f);

  // Cleared because the next StepUntil would otherwise succeed at once on the first arrival.
  hasArrived = false;
  egg->JumpToPosition(1.5f, {5, 2, 5}, [&] { hasArrived = true; });
  ASSERT_TRUE(test::StepUntil([&] { return hasArrived; }, 2));
  EXPECT_LT(DistanceTo({5, 2, 5}), 0.1f);
}

TEST_F(OpenGround, FreeingAQuestsEggCompletesTheQuest) {
  Object& cage = test::Spawn(R"(
name: Cage
EggOld: {skeleton: Figure, crackCount: 2, crackEffect: Effects/EggHatch, interestArea: Interest}
children:
  - {name: Interest}
  - {name: Figure, RigRenderer: {rig: egg, skin: Tiger, animation: EggInCage}}
)");
  test::StepFrames();
  cage.GetComponent<EggOld>()->Unlock();
  // Within these two seconds the Interest child has to vanish and the figure to pass from
  // EggInCage to EggIdle.
  test::StepSeconds(2);
  EXPECT_TRUE(cage.GetComponent<EggOld>()->IsActivityCompleted());
  EXPECT_FALSE(Object::Find("Interest"));
  EXPECT_EQ(cage.GetComponentInChildren<RigRenderer>()->Tracks().Current(0)->Name(), "EggIdle");
}

TEST_F(OpenGround, AFourthEggIsRecordedThoughTheBasketCannotShowIt) {
  for (const char* skin : {"Zebra", "Koala", "Lynx", "Rhino"}) {
    const Ref<IslandEgg> egg = Template<IslandEgg>::Find("Eggs/IslandEgg").InstantiateAt({6, 0, 0});
    egg->SetSkin(skin);
    egg->AssignToCharacter();
    // The creature is busy from the call itself, before a frame has run.
    EXPECT_FALSE(IsCreatureFree());
    test::StepSeconds(6);
    EXPECT_TRUE(IsCreatureFree());
    // With totalItems at 1, 2 and 3 the egg object must survive; at 4 the comparison is false and
    // it must be gone, though its record is kept.
    EXPECT_EQ(static_cast<bool>(egg), GameData::GetCarryingItemsData()->totalItems <= 3) << skin;
  }
  EXPECT_EQ(GameData::GetCarryingItemsData()->eggs.size(), 4u);
}

TEST_F(OpenGround, AnEnemysBombIsCaughtOnceAndTheCreatureGoesFree) {
  const Ref<Enemy> enemy = test::Spawn("{name: Den, position: [9, 0, 0], children: [{template: Fights/Mouse}]}")
                               .GetComponentInChildren<Enemy>();
  enemy->Initialize();
  enemy->SetToWaiting();
  int catches = 0;
  enemy->SpawnBombOnDisappear([&] { ++catches; });
  enemy->TakeHit(Vec3(0));
  test::StepSeconds(8);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(catches, 1);
  EXPECT_EQ(GameData::GetCarryingItemsData()->totalItems, 1);
  EXPECT_TRUE(IsCreatureFree());
}

}  // namespace
}  // namespace world
