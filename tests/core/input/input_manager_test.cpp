/*
 * Drives the input manager with a simulated finger over a small scene and checks how it counts
 * taps and finds points on the ground. The scene's camera must exist before PixelOf can turn a
 * world point into the pixel to press.
 */
#include "core/input/input_manager.h"

#include "app/game.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace core {
namespace {

class Taps : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::LoadSceneText(R"(
- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}
- {name: Input, InputManager: {}}
- {name: Floor, layer: Ground, BoxCollider: {size: [10, 1, 10], center: [0, -0.5, 0]}}
- {name: Crate, position: [0, 2, -3], BoxCollider: {size: [60, 4, 1]}})");
    input = InputManager::Instance();
  }

  static Vec2 PixelOf(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

  Ref<InputManager> input;
};

TEST_F(Taps, CountUpToThreeWhileLessThanTwoSecondsApart) {
  // Frames since the last press, and the count expected: 119 still joins the row, 120 starts again
  // at 1, and a fourth quick tap stays at 3.
  for (const auto& [framesSinceLast, count] : {std::pair(60, 1), {119, 2}, {60, 3}, {60, 3}, {120, 1}, {2, 2}}) {
    // A press and a release take a frame each.
    test::StepFrames(framesSinceLast - 2);
    test::Press(Vec2(100));
    EXPECT_EQ(input->TapCount(), count) << framesSinceLast;
    test::Release(Vec2(100));
  }
}

TEST_F(Taps, FindTheGroundBehindOtherThingsAndKeepTheLastPoint) {
  // The line of sight from the camera crosses z = -3 at a height of about 2.2, inside the crate,
  // which reaches from 0 to 4.
  constexpr Vec3 ON_THE_FLOOR{2, 0, 1};
  test::Press(PixelOf(ON_THE_FLOOR));
  test::StepFrames(5);
  input->GetInputPositionOnGroundLayer(true);
  EXPECT_TRUE(input->HasNewInput);
  EXPECT_LT(glm::distance(input->GetInputPositionOnGroundLayer(false), ON_THE_FLOOR), 0.1f);
  test::StepFrames();
  EXPECT_FALSE(input->HasNewInput);

  // The floor ends at x = 5, so x = 15 gives no new point.
  test::MoveFinger(PixelOf({15, 0, 1}));
  EXPECT_LT(glm::distance(input->GetInputPositionOnGroundLayer(true), ON_THE_FLOOR), 0.1f);
  test::Release(PixelOf({15, 0, 1}));
  test::StepFrames();
  EXPECT_FALSE(input->HasNewInput);
}

}  // namespace
}  // namespace core
