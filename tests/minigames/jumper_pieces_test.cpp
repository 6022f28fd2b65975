/*
 * Checks parts of the jumping minigame one by one in small scenes built from text, without playing
 * a whole round. Each test loads its scene, calls a component directly, steps simulated time and
 * compares positions, scales or counts with numbers worked out from the scene. The shard, flourish
 * and camera tests share the ROW scene, and the camera tests append a climber and a following
 * camera to it. Waits run slightly past the end of a motion, or stop inside it to catch a stage.
 */
#include "app/game.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/jumper/jumper_cam_follow.h"
#include "minigames/jumper/jumper_platform.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_progress_controller.h"
#include "minigames/jumper/jumper_rescue_object.h"
#include "minigames/jumper/jumper_ui_diamonds_collector.h"
#include "support/engine_test.h"

namespace minigames {
namespace {

using engine::Object;
using engine::Time;
using engine::Vec3;

/// The climber, for the camera to follow.
class Climber final : public MinigameBase {};

class JumperPieces : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    // Climber exists only in this test, so it has to be registered before the scene texts below
    // can name it as a component.
    engine::RegisterComponents<Climber>();
  }
};

TEST_F(JumperPieces, APlatformTipsTwiceAndBreaksAwayUnderACreatureThatStaysAndStopsWhenItLeaves) {
  test::LoadSceneText("- {name: Camera, Camera: {isOrthographic: true, orthographicSize: 30}}");
  struct Lurch {
    double at;
    float drop;
    bool hasBroken;
  };
  // The first pass stays on until the platform breaks. The second leaves after 1.5 s, between the
  // first lurch at 1.0 s and the second at 1.7 s, so exactly one lurch is recorded.
  for (const bool leavesEarly : {false, true}) {
    const auto platform = engine::Template<JumperPlatform>::Find("Jumper/Platform").InstantiateAt({-3.5f, 10, 0});
    platform->Initialize();
    platform->SetPlatformType(ScreenPosition::Left);
    std::vector<Lurch> lurches;
    const double landed = Time::Now();
    platform->OnPlatformFell.Add([&](Ref<JumperPlatform> fell, float drop, float, bool hasBroken) {
      EXPECT_EQ(fell, platform);
      lurches.push_back({Time::Now() - landed, drop, hasBroken});
    });
    platform->JumpOnPlatform(true);
    test::StepSeconds(leavesEarly ? 1.5f : 4);
    if (leavesEarly) {
      platform->JumpOffPlatform();
      // The tilt is read at the moment of leaving and must be the same 3 s later, long after the
      // second lurch and the break would have come.
      const float tilt = platform->Owner().Euler().z;
      test::StepSeconds(3);
      ASSERT_EQ(lurches.size(), 1);
      EXPECT_NEAR(platform->Owner().Euler().z, tilt, 0.01f);
      EXPECT_FLOAT_EQ(platform->Owner().Position().y, 10);
      continue;
    }
    ASSERT_EQ(lurches.size(), 3);
    // Times count from the landing, so the gaps shorten from 1 s to 0.7 s and then 0.2 s, while
    // the drops grow from 2 to 3 before the break.
    EXPECT_NEAR(lurches[0].at, 1.0, 0.05);
    EXPECT_EQ(lurches[0].drop, 2);
    EXPECT_NEAR(lurches[1].at, 1.7, 0.05);
    EXPECT_EQ(lurches[1].drop, 3);
    EXPECT_NEAR(lurches[2].at, 1.9, 0.05);
    EXPECT_TRUE(lurches[2].hasBroken);
    EXPECT_NEAR(platform->Owner().Euler().z, 40, 0.5f);
    // The platform started at height 10, so it has fallen 50 units by the end of the 4 s.
    EXPECT_NEAR(platform->Owner().Position().y, -40, 0.1f);
  }
}

constexpr const char* ROW = R"(
- name: Camera
  position: [0, 0, -40]
  Camera: {isOrthographic: true, orthographicSize: 30}
- {name: Level, JumperPlatformMaker: {leftPlatformPrefab: Jumper/Platform, rightPlatformPrefab: Jumper/Platform,
                                      shardPrefab: Jumper/Shard, diamondCollector: /Canvas/Diamonds}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Diamonds, UiRect: {size: [200, 800]}, JumperUIDiamondsCollector: {UIdiamondPrefab: Jumper/Diamond}}
)";

TEST_F(JumperPieces, LandedShardsFillTheLastDiamondFirstAndFlyAway) {
  test::LoadSceneText(ROW);
  const auto maker = JumperPlatformMaker::Instance();
  maker->Initialize();
  const auto& diamonds = Object::Find("Diamonds")->GetComponent<JumperUIDiamondsCollector>()->Diamonds();
  ASSERT_EQ(diamonds.size(), 2);
  std::vector<Ref<JumperDiamondShard>> shards;
  // GetNextTargetPlatform returns null once the row is used up, which ends the loop. Platforms
  // without a shard are passed over.
  while (const auto platform = maker->GetNextTargetPlatform()) {
    if (platform->Shard()) shards.push_back(platform->Shard());
  }
  // Eight shards for two diamonds make four for each, which is why four collected shards fill one.
  ASSERT_EQ(shards.size(), 8);
  for (int i = 0; i < 4; ++i) shards[i]->Collect();
  test::StepSeconds(0.4f);
  // The reference turns empty once the shard's object is destroyed, so this shows that the flight
  // has ended.
  EXPECT_FALSE(shards[0]);
  EXPECT_TRUE(diamonds[1]->IsFull());
  EXPECT_FLOAT_EQ(diamonds[1]->Fill(), 1);
  EXPECT_EQ(diamonds[0]->Collected(), 0);
  shards[4]->Collect();
  test::StepSeconds(0.3f);
  // The fifth shard goes to the next diamond towards the front, and the full one stays at 4
  // instead of counting on to 5.
  EXPECT_EQ(diamonds[0]->Collected(), 1);
  EXPECT_EQ(diamonds[1]->Collected(), 4);
}

TEST_F(JumperPieces, TheRowsFlourishPulsesTwiceFlashesAndOnlyThenSpinsAway) {
  test::LoadSceneText(ROW);
  const auto& diamonds = Object::Find("Diamonds")->GetComponent<JumperUIDiamondsCollector>()->Diamonds();
  JumperPlatformMaker::Instance()->CollectDiamonds();
  test::StepSeconds(0.1f);
  // The stagger shows here: after 0.1 s the first diamond is already swelling while the second has
  // not begun.
  EXPECT_GT(diamonds[0]->Owner().LocalScale().x, 1.1f);
  EXPECT_FLOAT_EQ(diamonds[1]->Owner().LocalScale().x, 1);
  // Two pulses of the staggered row take 1 s and three flashes 1.2 s more: nothing spins before.
  test::StepSeconds(2);
  // 2.1 s have passed, just short of the 2.2 s that pulses and flashes take together.
  for (const auto& diamond : diamonds) EXPECT_NEAR(diamond->Owner().LocalEuler().z, 0, 0.01f);
  test::StepSeconds(1);
  // At 3.1 s the spin is over and has shrunk each diamond to nothing.
  for (const auto& diamond : diamonds) EXPECT_NEAR(diamond->Owner().LocalScale().x, 0, 0.01f);
}

TEST_F(JumperPieces, TheCameraGlidesDownToKeepFifteenAboveTheClimberAndZoomsByShares) {
  test::LoadSceneText(std::string(ROW) + R"(
- {name: Climber, position: [3, 40, 0], Climber: {}}
- {name: Follow, JumperCamFollow: {}, Camera: {isOrthographic: true, orthographicSize: 30}, position: [0, 0, -40]}
)");
  const auto follow = Object::Find("Follow")->GetComponent<JumperCamFollow>();
  test::StepFrames(1);
  // The scene puts this camera at height 0, yet after one frame it is near 100: the glide begins
  // high above the climber, not at the placed position.
  EXPECT_NEAR(follow->Owner().Position().y, 100, 6);
  test::StepSeconds(2);
  // 40 + 15 = 55. The climber stands at x = 3, but the camera keeps x = 0 because it follows
  // height alone.
  EXPECT_NEAR(glm::distance(follow->Owner().Position(), Vec3(0, 55, -40)), 0, 0.01f);
  engine::Object::Find("Climber")->SetPosition({3, 70, 0});
  test::StepSeconds(2);
  EXPECT_NEAR(follow->Owner().Position().x, 0, 0.01f);
  EXPECT_NEAR(follow->Owner().Position().y, 85, 0.01f);
  // Shares are taken of the starting size 30, not of the current one: 0.6 gives 18, and 1.5 then
  // gives 45, where compounding would give 18 * 1.5 = 27.
  follow->ZoomTo(0.6f, 0.5f);
  test::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(follow->GetCamera().orthographicSize, 18);
  follow->ZoomTo(1.5f, 0.5f);
  test::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(follow->GetCamera().orthographicSize, 45);
}

TEST_F(JumperPieces, ASidewaysCameraKeepsItsHeightAndStaysTwentyFiveAheadOfTheClimber) {
  // Set before the scene loads, so that the direction is already in place when its components
  // start.
  JumperData::settings.platformSpawnDirection = ScreenPosition::Left;
  test::LoadSceneText(std::string(ROW) + R"(
- {name: Climber, position: [-40, 7, 0], Climber: {}}
- {name: Follow, JumperCamFollow: {}, Camera: {isOrthographic: true, orthographicSize: 30}, position: [0, 3, -40]}
)");
  const auto follow = Object::Find("Follow")->GetComponent<JumperCamFollow>();
  test::StepSeconds(2);
  // The climber is at x = -40 and the row runs left, so the camera goes to -40 - 25 = -65. Its
  // height stays at 3 although the climber is at 7.
  EXPECT_NEAR(glm::distance(follow->Owner().Position(), Vec3(-65, 3, -40)), 0, 0.01f);
}

TEST_F(JumperPieces, ABirdFliesHighAndLandsLateWhileOthersHopAndComeDownSlowly) {
  test::LoadSceneText("- {name: Climber}");
  JumperData::settings.endingAnimDuration = 2;
  struct Journey {
    const char* rider;
    float peak;
    float peakHeight;
  };
  // Both journeys last the 2 s set above. The first rider peaks late, at 1.4 s and height 2.5, the
  // second early, at 0.4 s and height 2, so it spends most of its time coming down.
  for (const Journey& journey : {Journey{"Jumper/Jungle/Rider", 1.4f, 2.5f}, Journey{"Jumper/Desert/Rider", 0.4f, 2}}) {
    const auto rider = engine::Template<JumperRescueObject>::Find(journey.rider).Instantiate(*Object::Find("Climber"));
    rider->GoToDestination({10, 0, 0});
    // The rider was created as a child of the climber and has to be detached, or it would be
    // carried along by the climber's movements.
    EXPECT_FALSE(rider->Owner().Parent());
    test::StepSeconds(journey.peak);
    EXPECT_NEAR(rider->Owner().Position().y, journey.peakHeight, 0.05f) << journey.rider;
    // Whatever the peak time, the two waits add up to 2.05 s, just past the landing.
    test::StepSeconds(2 - journey.peak + 0.05f);
    EXPECT_NEAR(glm::distance(rider->Owner().Position(), Vec3(10, 0, 0)), 0, 0.05f) << journey.rider;
    rider->Owner().Destroy();
  }
}

TEST_F(JumperPieces, TheProgressBarStartsHiddenAndCreepsTowardsItsTarget) {
  // 5 lies halfway between 0 and 10, so it maps to the middle of 100 to 200.
  EXPECT_FLOAT_EQ(JumperProgressPart::Remap(5, 0, 10, 100, 200), 150);
  test::LoadSceneText(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Progress
      UiRect: {size: [400, 60]}
      JumperProgressController: {}
      children:
        - name: Box
          UiRect: {size: [400, 60]}
          JumperProgressContainer: {}
          children:
            - {name: Fill, UiRect: {anchor: left, pivot: left, size: [400, 60]}, JumperProgressFill: {min: 20}}
            - {name: Icon, position: [300, 0], UiRect: {size: [60, 60]}, JumperProgressIcon: {min: 10}}
)");
  test::StepFrames(1);
  const auto bar = Object::Find("Progress")->GetComponent<JumperProgressController>();
  const auto fill = Object::Find("Fill")->GetComponent<engine::UiRect>();
  const auto icon = Object::Find("Icon")->GetComponent<engine::UiRect>();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_FLOAT_EQ(Object::Find("Box")->LocalScale().x, 0);
  // At no progress the fill has its min of 20, not a width of 0.
  EXPECT_FLOAT_EQ(fill->Width(), 20);
  bar->Show(false);
  bar->UpdateProgress(1);
  test::StepSeconds(1);
  // The bar moves half of the way in 1 s. The fill is then 20 + 0.5 * (400 - 20) = 210 wide, and
  // the icon stands at 10 + 0.5 * (300 - 10) = 155.
  EXPECT_NEAR(bar->Current(), 0.5f, 0.02f);
  EXPECT_NEAR(fill->Width(), 210, 5);
  EXPECT_NEAR(icon->AnchoredPosition().x, 155, 5);
  EXPECT_FLOAT_EQ(Object::Find("Box")->LocalScale().x, 1);
  test::StepSeconds(1.1f);
  // At full progress both reach the width and the position that the scene text gave them.
  EXPECT_FLOAT_EQ(fill->Width(), 400);
  EXPECT_FLOAT_EQ(icon->AnchoredPosition().x, 300);
}

}  // namespace
}  // namespace minigames
