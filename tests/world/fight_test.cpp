/*
 * Plays whole fights and rescues on a bare floor, with taps aimed through the camera or hits dealt
 * directly. Arrive loads a new scene and leaves its fight waiting, but it does not reinstall the
 * game, so saved data carries over between calls within one test.
 */
#include "app/game.h"
#include "core/saves/game_data.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/fights/egg_bailout.h"
#include "world/fights/enemy.h"

namespace world {
namespace {

class Fights : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
  }

  /// The fight stands that far to the right of the creature.
  static Fighting& Arrive(std::string_view fightTemplate, float distance) {
    // The floor is 1 thick and centred at -0.5, which puts its top at height 0; it reaches 100
    // units to each side.
    test::LoadSceneText(fmt::format(R"(
- {{name: Essentials, template: World/Essentials}}
- {{name: Floor, layer: Ground, Ground: {{}}, BoxCollider: {{size: [200, 1, 200], center: [0, -0.5, 0]}}}}
- {{name: Fight, template: {}, position: [{}, 0, 0]}}
)",
                                    fightTemplate, distance));
    Fighting& fight = *Object::Find("Fight")->GetComponent<Fighting>();
    fight.Initialize();
    fight.SetToWaiting();
    return fight;
  }

  static void TapAt(Vec3 point) { test::Tap(Vec2(Camera::Main()->WorldToScreen(point))); }
};

TEST_F(Fights, ARescueEndsWithTheEggInTheBasketHoweverFastTheChildKeepsTapping) {
  for (const float distance : {6.0f, 12.0f, 17.0f}) {
    // Three distances and five pauses make 15 rescues, so that taps fall into many different
    // moments of the sequence.
    for (const int pause : {1, 7, 16, 28, 45}) {
      SCOPED_TRACE(fmt::format("from {} away, with {} frames between taps", distance, pause));
      Fighting& rescue = Arrive("Activities/Rescue", distance);
      const Ref<Enemy> enemy = rescue.Enemies().front();
      // The Ref turns false when the enemy is gone, which ends the tapping; 400 taps are the limit
      // if it never goes.
      for (int tap = 0; tap < 400 && enemy; ++tap) {
        TapAt(enemy->Position() + UP);
        test::StepFrames(pause);
      }
      ASSERT_TRUE(test::StepUntil([&] { return rescue.IsActivityCompleted(); }, 5));
      EXPECT_TRUE(test::StepUntil([] { return !Character::Instance()->IsInputLocked(); }, 6));
      EXPECT_TRUE(core::GameData::GetCarryingEggData("Tiger"));
      // The saved egg would outlive the next Arrive and satisfy that run's check without a rescue.
      core::GameData::GetCarryingItemsData()->RemoveEggData("Tiger");
    }
  }
}

TEST_F(Fights, OneThatIsAbandonedKeepsItsScoreAndIsWonOnce) {
  Fighting& fight = Arrive("Activities/Fight", 12);
  int wins = 0;
  // Adding the bool counts successes only; an end without success adds 0.
  fight.OnActivityCompleted.Add([&](Activity&, bool success) { wins += success; });
  // One enemy is beaten per round, leaving 1 and then 0. Between rounds the fight is begun and
  // reset twice, which must neither bring the beaten enemy back nor report a win.
  for (const size_t left : {1, 0}) {
    fight.Begin();
    fight.Reset();
    fight.Reset();
    fight.Enemies().front()->TakeHit(Vec3(0));
    EXPECT_EQ(wins, 0);
    ASSERT_TRUE(test::StepUntil([&] { return fight.Enemies().size() == left; }, 3));
  }
  EXPECT_EQ(wins, 1);
}

TEST_F(Fights, AnEnemyWithoutARigOrASphereStillStrolls) {
  Arrive("Activities/Fight", 60);
  Enemy& enemy =
      *test::Spawn("{name: Bare, position: [-20, 0, 0], Enemy: {}, EnemyAnimations: {}}").GetComponent<Enemy>();
  enemy.Initialize();
  enemy.SetToWaiting();
  ASSERT_TRUE(test::StepUntil([&] { return enemy.State() == EnemyState::PATROLLING; }, 1.3f));
  ASSERT_TRUE(test::StepUntil([&] { return enemy.State() == EnemyState::IDLE; }, 2));
  // Accepts a stroll between 3.4 and 7.1 units long.
  EXPECT_NEAR(glm::distance(enemy.Position(), Vec3(-20, 0, 0)), 5.25f, 1.85f);
}

}  // namespace
}  // namespace world
