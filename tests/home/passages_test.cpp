/*
 * Checks how passages between home areas open, using a small scene with rocks, a bonus gate and a
 * bridge. Loading the same scene text twice within a test stands for a second visit, since the
 * saved game data outlives the scene.
 */
#include "app/game.h"
#include "core/saves/game_data.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/passages/passages_controller.h"
#include "support/engine_test.h"
#include "world/passages/particles_path.h"

namespace home {
namespace {

using core::GameData;
using core::HomeAreaAccessState;
using world::HomeAreaAccessType;
using world::ParticlesPath;

// Both the ice rocks and the gate are set to Ice, overriding what their templates carry.
constexpr const char* HOME = R"(
- {name: Passages, PassagesController: {passages: [/DesertRocks, /IceRocks], bonusPassages: [/Gate]}}
- {name: DesertRocks, template: Passages/Rocks}
- {name: IceRocks, template: Passages/Rocks, position: [20, 0, 0], set: {DestructiblePassage.type: Ice}}
- {name: Gate, template: Passages/Bonus, position: [40, 0, 0], set: {BonusPassage.accessType: Ice}}
- {name: Bridge, template: Passages/Bridge, position: [60, 0, 0]}
)";

class HomePassages : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }
};

TEST_F(HomePassages, RocksFadeOnTheFirstVisitAndAreGoneOnTheNext) {
  test::LoadSceneText(HOME);
  EXPECT_TRUE(Object::Find("IceRocks/Heap"));
  EXPECT_EQ(GameData::HomeIceAreaState(), HomeAreaAccessState::Open);
  EXPECT_EQ(PassagesController::Instance()->GetState(HomeAreaAccessType::Fairytale), HomeAreaAccessState::Enabled);
  EXPECT_FALSE(Object::Find("Blockers"));
  EXPECT_TRUE(Object::Find("Span2"));
  // The fade needs about a second of stepping. On the second load no time is stepped, so the heap
  // has to be absent from the start.
  test::StepSeconds(1.1f);
  EXPECT_FALSE(Object::Find("Heap"));

  test::LoadSceneText(HOME);
  EXPECT_FALSE(Object::Find("Heap"));
}

TEST_F(HomePassages, AHedgeWaitsForTheDailyBonus) {
  test::LoadSceneText(HOME);
  // Two seconds is longer than the fade, which shows that the wall is waiting for the event and is
  // not merely slow.
  test::StepSeconds(2);
  EXPECT_TRUE(Object::Find("Gate/Wall"));
  DailyBonusPanel::OnCameraFocusedAward.Raise();
  test::StepSeconds(1.1f);
  EXPECT_FALSE(Object::Find("Gate/Wall"));
  EXPECT_EQ(Object::Find("Rainbow")->LocalScale(), Vec3(1));

  // With two bonuses taken in the save, the reloaded gate is open at once, without the camera
  // event.
  GameData::GetDailyBonusData()->TakeDailyBonus();
  GameData::GetDailyBonusData()->TakeDailyBonus();
  test::LoadSceneText(HOME);
  EXPECT_FALSE(Object::Find("Gate/Wall"));
}

TEST_F(HomePassages, TheTrailRunsToItsTargetAndReturns) {
  const Ref<ParticlesPath> trail = Template<ParticlesPath>::Find("Passages/Trail").Instantiate();
  int arrivals = 0;
  trail->ShowPath(test::Spawn("{name: Rocks, position: [12, 0, 0]}"), {0, 0, 5}, [&] { ++arrivals; });
  // Two seconds cover the whole run; the trail ends at the point passed to ShowPath, not at the
  // rocks, and reports one arrival.
  test::StepSeconds(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(trail->Owner().Position(), Vec3(0, 0, 5));
}

}  // namespace
}  // namespace home
