/*
 * Checks how a target frame rate thins out the steps of a rig's animation without losing play
 * time, and how the rig stands still away from the camera. Progress is the time of the track entry
 * that SetUp starts; CountSteps counts the frames that changed it.
 */
#include "presentation/rigs/rig_animation_base.h"

#include "app/game.h"
#include "engine/skeleton/track_entry.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class RigRate : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::LoadSceneText("- {name: Camera, position: [0, 2, -30], Camera: {}}");
    figure = test::Spawn("{name: Figure, RigRenderer: {rig: creature}}").AddComponent<RigAnimationBase>();
    test::StepFrames(3);
    m_entry = figure->Tracks().Play(0, "Idle", true);
  }

  /// How often the rig moves on in half a second.
  int CountSteps() const {
    int steps = 0;
    for (int frame = 0; frame < 30; ++frame) {
      const float before = Played();
      test::StepFrames();
      if (Played() != before) ++steps;
    }
    return steps;
  }
  float Played() const { return m_entry->AnimationTime(); }

  Ref<RigAnimationBase> figure;

 private:
  std::shared_ptr<TrackEntry> m_entry;
};

TEST_F(RigRate, FewerStepsLoseNoTime) {
  figure->SetTargetFPS(24);
  // A step of 1/24 s is 2.5 frames long, so it comes on every third frame: 30 / 3 = 10.
  EXPECT_EQ(CountSteps(), 10);
  EXPECT_NEAR(Played(), 0.5f, 0.001f);
  figure->SetTargetFPS(100);
  EXPECT_EQ(CountSteps(), 30);
  figure->SetTargetFPS(0);
  EXPECT_EQ(CountSteps(), 0);
}

TEST_F(RigRate, OffTheScreenItWaitsWhereItStands) {
  figure->Owner().SetPosition({500, 0, 0});
  test::StepFrames(3);
  const float atLeaving = Played();
  EXPECT_EQ(CountSteps(), 0);
  figure->Owner().SetPosition(Vec3(0));
  // The wait ends at the first step after the return, which adds three frames and nothing for the
  // time away.
  ASSERT_TRUE(test::StepUntil([&] { return Played() != atLeaving; }, 1));
  EXPECT_NEAR(Played(), atLeaving + 0.05f, 0.001f);
}

}  // namespace
}  // namespace presentation
