/*
 * Drives scroll views and sliders with simulated fingers and checks where the content or the
 * handle ends up. Fingers move in pixels and offsets are in canvas units, so 100 pixels of finger
 * travel are worth 200 units. Time is stepped explicitly, which lets glides and springs run out
 * before a check.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace engine {
namespace {

/// A view 400 units high over a list of 1400.
struct ScrollViewTest : UiTest {
  // The settings are pasted into the ScrollView's map after a comma; YAML accepts the trailing
  // comma that an empty text leaves.
  static ScrollView& SpawnView(std::string_view settings = "") {
    SpawnCanvas(fmt::format(R"({{name: View, UiRect: {{size: 400}}, TouchArea: {{}}, ClipArea: {{}},
      ScrollView: {{content: List, horizontal: false, {}}},
      children: [{{name: List, UiRect: {{anchor: top, pivot: top, size: [400, 1400]}}}}]}})",
                            settings));
    return Find<ScrollView>("View");
  }
  // Zero with the list's top at the view's top, and 1400 - 400 = 1000 with the bottoms aligned.
  static float Offset() { return Find("List").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerWithoutAJumpAndGlidesUntilTouched) {
  ScrollView& view = SpawnView();
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
  test::Drag(MIDDLE, MIDDLE + Vec2(30, 100));
  test::StepFrames(10);
  EXPECT_GT(Offset(), 300);
  EXPECT_EQ(Find("List").AnchoredPosition().x, 0);

  // The press stops the glide. The first 20 pixels only start the drag, so the content follows the
  // other 50, which are 100 units. Holding still for half a second leaves no speed to glide on
  // after the release.
  test::Press(MIDDLE);
  const float caught = Offset();
  test::MoveFinger(MIDDLE + Vec2(0, 20));
  test::MoveFinger(MIDDLE + Vec2(0, 70));
  test::StepSeconds(0.5f);
  test::Release(MIDDLE + Vec2(0, 70));
  test::StepSeconds(1);
  EXPECT_NEAR(Offset(), caught + 100, 0.1);
}

TEST_F(ScrollViewTest, AnElasticEndGivesAndSpringsBack) {
  ScrollView& view = SpawnView();
  // The finger pulls 600 units past the top, but the content gives way by less than half of that.
  test::PressAndMove(MIDDLE, MIDDLE - Vec2(0, 300));
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
  test::Release(MIDDLE - Vec2(0, 300));
  test::StepSeconds(1.5f);
  EXPECT_NEAR(Offset(), 0, 0.1);
  EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(ScrollViewTest, AClampedEndHolds) {
  ScrollView& view = SpawnView("edge: Clamped");
  view.SetVerticalPosition(0.1f);
  // The position counts from the bottom: (1 - 0.1) * 1000 = 900. The drag would add up to 600, and
  // the end holds it at 1000.
  EXPECT_NEAR(Offset(), 900, 0.1);
  test::Drag(MIDDLE, MIDDLE + Vec2(0, 300));
  test::StepFrames(3);
  EXPECT_NEAR(Offset(), 1000, 0.1);
}

TEST_F(ScrollViewTest, ShortContentRestsAtItsPivotEvenAtScaleZero) {
  ScrollView& view = SpawnView();
  view.SetVerticalPosition(0);
  view.Owner().SetLocalScale(0);
  Find("List").SetHeight(100);
  test::StepSeconds(2);
  EXPECT_NEAR(Offset(), 0, 0.1);
}

TEST_F(ScrollViewTest, ASecondFingerTakesOverAndADisabledViewIgnoresForwardedDrags) {
  ScrollView& view = SpawnView("inertia: false");
  test::PressAndMove(MIDDLE, MIDDLE + Vec2(0, 100));
  test::Press(MIDDLE, 1);
  test::MoveFinger(MIDDLE + Vec2(0, 20), 1);
  // The first finger lets go 400 units from its start. The view no longer listens to it and does
  // not go there.
  test::Release(MIDDLE + Vec2(0, 200), 0);
  test::MoveFinger(MIDDLE + Vec2(0, 30), 1);
  EXPECT_NEAR(Offset(), 200, 0.1);

  view.SetEnabled(false);
  Pointer pointer{.position = MIDDLE};
  // These calls reach the view directly, past the pointer system, so the view itself has to check
  // that it is enabled.
  view.DragBegan(pointer);
  pointer.position.y += 50;
  view.Dragged(pointer);
  EXPECT_NEAR(Offset(), 200, 0.1);
}

using SliderTest = UiTest;

TEST_F(SliderTest, TheTrackJumpsAndTheHandleIsHeldWhereItWasTaken) {
  SpawnCanvas(R"({name: It, UiRect: {size: [400, 40]}, TouchArea: {}, Slider: {fill: Bar, handle: Knob, max: 100},
                  children: [{name: Bar, Image: {}}, {name: Knob, UiRect: {size: 80}, Image: {}}]})");
  Slider& slider = Find<Slider>("It");
  // The track spans pixels 412 to 612, so 562 is three quarters of the way.
  test::Tap(MIDDLE + Vec2(50, 0));
  EXPECT_FLOAT_EQ(slider.Value(), 75);
  EXPECT_THAT(Pixels("Bar"), Covers(412, 374, 562, 394));
  // The knob is taken 10 pixels right of its centre and keeps that distance, so its centre ends at
  // 512, the middle.
  test::Drag(MIDDLE + Vec2(60, 0), MIDDLE + Vec2(10, 0));
  EXPECT_NEAR(slider.Value(), 50, 0.01);
  EXPECT_THAT(Pixels("Knob").Center(), IsAt(512, 384));
  test::Drag(MIDDLE, {0, 0});
  EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace engine
