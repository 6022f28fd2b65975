/*
 * Checks when an exit fires, by counting OnLeavingIsland while taps and a displaced creature meet
 * a zone at x = 8. Arrive has to come first in a test, since the scene, the zone and the counter's
 * subscription exist only after it.
 */
#include "app/game.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace world {
namespace {

constexpr Vec3 ZONE{8, 0, 0};

class Exits : public testing::Test {
 protected:
  void Arrive(std::string_view triggerType) {
    app::InstallGame();
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
    test::AddAsset("scenes/Ride.yaml", "- {name: Ride}");
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the trigger type.
    test::Spawn(fmt::format("{{name: Exit, TriggerAreaSceneLoader: {{targetSceneName: Ride, triggerType: {}}},"
                            " SphereCollider: {{radius: 2, isTrigger: true}}}}",
                            triggerType))
        .SetPosition(ZONE);
    TriggerAreaSceneLoader::OnLeavingIsland.Add([this] { ++firings; });
    test::StepFrames(2);
  }

  static void TapZone() { test::Tap(Vec2(Camera::Main()->WorldToScreen(ZONE))); }
  static void PutCreatureAt(Vec3 point) {
    Character::Transform()->SetPosition(point);
    test::StepFrames(3);
  }

  int firings = 0;
};

TEST_F(Exits, AnEarlyTapIsRememberedUntilTheFirstSecondsAreOver) {
  Arrive("Click");
  TapZone();
  test::StepSeconds(2.5f);
  EXPECT_EQ(firings, 0);
  ASSERT_TRUE(test::StepUntil([] { return Scenes::Active().Name() == "Ride"; }, 3));
  EXPECT_EQ(firings, 1);
}

TEST_F(Exits, ACreatureThatArrivedInsideHasToLeaveAndComeBack) {
  Arrive("EnterArea");
  PutCreatureAt(ZONE);
  test::StepSeconds(4);
  // The origin is 8 units from the zone's centre and its radius is 2, so this counts as leaving.
  PutCreatureAt(Vec3(0));
  EXPECT_EQ(firings, 0);
  PutCreatureAt(ZONE);
  EXPECT_EQ(firings, 1);
}

TEST_F(Exits, OneThatWantsBothWaitsForTheTap) {
  Arrive("ClickAndEnterArea");
  // Waits out the opening seconds, so that only the absent tap can hold the exit back.
  test::StepSeconds(3.1f);
  PutCreatureAt(ZONE);
  EXPECT_EQ(firings, 0);
  TapZone();
  test::StepFrames();
  EXPECT_EQ(firings, 1);
}

}  // namespace
}  // namespace world
