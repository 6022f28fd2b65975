#include "core/camera/camera_controller.h"

#include "app/game.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/skip_calendar.h"
#include "world/character/character.h"

namespace core {
namespace {

class Focus : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::SkipCalendar();
    test::LoadScene("WalkingGround");
    test::StepFrames(2);
    camera = CameraController::Instance();
    creature = world::Character::Instance();
    near = test::Spawn("{name: Near, position: [10, 0, 0]}");
    far = test::Spawn("{name: Far, position: [30, 0, 0]}");
  }

  Ref<CameraController> camera;
  Ref<world::Character> creature;
  Ref<Object> near, far;
};

TEST_F(Focus, AQueueShowsItsFirstTargetTwiceAndFreesTheCreatureOnceSettled) {
  const float ordinaryView = Camera::Main()->fieldOfView;
  camera->FocusOnTargets({near, far}, 1, false, ZoomFactors::Close, true);
  test::StepSeconds(0.5f);
  EXPECT_EQ(camera->CurrentFocusTarget(), near);
  for (const Ref<Object>& expected : {near, far}) {
    test::StepSeconds(1);
    EXPECT_EQ(camera->CurrentFocusTarget(), expected);
  }
  EXPECT_NEAR(Camera::Main()->fieldOfView, ordinaryView / 2, 0.1f);

  ASSERT_TRUE(test::StepUntil([&] { return !camera->IsFocusingOnTarget(); }, 0.6f));
  test::StepFrames(5);
  EXPECT_TRUE(creature->IsLocked());
  EXPECT_TRUE(test::StepUntil([&] { return !creature->IsLocked(); }, 2));
  EXPECT_NEAR(camera->Owner().Position().x, creature->Position().x, 0.5f);
}

TEST_F(Focus, EndsOnATouchOnlyWhenAskedAndNeverForAnotherTarget) {
  const Vec2 pixel = Camera::Main()->WorldToScreen(creature->Position());
  camera->FocusOnTarget(near, false, ENDLESS, ZoomFactors::Far, true);
  test::Tap(pixel);
  camera->TryStopFocusing(far, true);
  EXPECT_TRUE(camera->IsFocusingOnTarget());

  camera->FocusOnTarget(near, true, ENDLESS, ZoomFactors::Far, true);
  test::Press(pixel);
  EXPECT_FALSE(camera->IsFocusingOnTarget());
}

TEST_F(Focus, OutlivesItsTargetAndCanEndWithoutUnlocking) {
  camera->FocusOnTarget(near, true);
  test::StepFrames();
  near->Destroy();
  test::StepSeconds(1);
  camera->TryStopFocusing(false);
  camera->TryStopFocusing(true);
  test::StepSeconds(2);
  EXPECT_TRUE(creature->IsLocked());
}

// An activity that begins while the view still glides back from an earlier focus holds the creature itself; the
// earlier focus's end must not free it once the view comes to rest, or the finger that works the activity walks it off.
// Nor does the end of a focus that held nothing free it: the walk is its caller's to end.
TEST_F(Focus, AnEndedFocusDoesNotFreeTheCreatureThatALaterFocusHolds) {
  camera->FocusOnTarget(far, false, ENDLESS, ZoomFactors::Far, true);
  test::StepSeconds(0.3f);
  camera->TryStopFocusing(true);
  test::StepFrames(2);
  creature->GoToPosition(creature->Position() + Vec3(0.5f, 0, 0));
  camera->FocusOnTarget(near, false, ENDLESS, ZoomFactors::Close, false);
  test::StepSeconds(4);
  EXPECT_TRUE(creature->IsInputLocked());

  camera->TryStopFocusing(near, true);
  test::StepSeconds(2);
  EXPECT_TRUE(creature->IsInputLocked());
  creature->UnlockMovement();
  EXPECT_TRUE(test::StepUntil([&] { return !creature->IsInputLocked(); }, 3));
}

}  // namespace
}  // namespace core
