/*
 * Checks how anchors, pivots, margins and native picture sizes turn into rectangles, and that a
 * rectangle's position stays right when it is set, copied, moved to another parent or seen on a
 * resized screen. Positions relative to the anchor and to the parent describe the same place, so a
 * change to one must show in the other.
 */
#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using UiRectTest = UiTest;

TEST_F(UiRectTest, ShortFormsGiveTheExpectedRectangles) {
  // Margins run left, bottom, right, top: 20, 40, 60, 80 units become 10, 20, 30, 40 pixels. A
  // size of -20 on a stretched anchor takes 5 pixels off at each side, so 512 becomes 517.
  const std::vector<std::pair<std::string, Vec4>> cases = {
      {"Image: {picture: ui_samples/star}", {437, 334, 587, 434}},
      {"Image: {}", {0, 0, 1024, 768}},
      {"Label: {}, UiRect: {margin: [20, 40, 60, 80], pivot: top-left}", {10, 20, 994, 728}},
      {"Image: {picture: ui_samples/button}, UiRect: {anchor: top-left}, position: [160, -160]", {25, 633, 135, 743}},
      {"Image: {picture: ui_samples/button}, UiRect: {anchor: bottom-stretch, pivot: bottom}", {0, 0, 1024, 110}},
      {"UiRect: {anchor: [0.5, 0, 1, 0.5], size: -20}", {517, 5, 1019, 379}},
  };
  for (const auto& [yaml, pixels] : cases) {
    // Plain has no rectangle of its own, yet its child must still be measured against the whole
    // canvas.
    Object& canvas = SpawnCanvas("{name: Plain, children: [{name: It, " + yaml + "}]}");
    EXPECT_THAT(Pixels("It"), Covers(pixels.x, pixels.y, pixels.z, pixels.w)) << yaml;
    canvas.DestroyNow();
  }
  EXPECT_THROW(SpawnCanvas("{UiRect: {anchor: top-middle}}"), LoadError);
}

TEST_F(UiRectTest, LocalAndAnchoredPositionsAreOneAndFollowTheScreen) {
  SpawnCanvas("{name: It, position: [-100, -100], UiRect: {anchor: top-right, size: 100}}");
  UiRect& rect = Find("It");
  // The canvas is 2048 by 1536 units, so its corner is at (1024, 768) from the centre, and 100
  // less each way gives (924, 668).
  EXPECT_THAT(rect.Owner().LocalPosition(), IsAt(924, 668));
  rect.Owner().SetLocalPosition({824, 668, 0});
  EXPECT_THAT(rect.AnchoredPosition(), IsAt(-200, -100));

  Screen::SetSize(1536, 768);
  test::StepFrames();
  // The canvas keeps its height and widens to 3072 units: 1536 - 200 = 1336.
  EXPECT_THAT(rect.Owner().LocalPosition(), IsAt(1336, 668));
  rect.SetAnchoredPosition({0.1f, 0.3f});
  // Exact on purpose: adding the anchor and taking it off again would round these values.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.1f, 0.3f));
}

TEST_F(UiRectTest, CopiesAndMovesDoNotCountTheAnchorTwice) {
  test::AddAsset("templates/Badge.yaml", "{position: [-10, -10], UiRect: {anchor: top-right, size: 40, margin: 5}}");
  SpawnCanvas("{name: Left, position: [-500, 0], UiRect: {size: 200}}, {name: Right, UiRect: {size: 400}}");
  const Ref<UiRect> badge = Template<UiRect>::Find("Badge").Instantiate();
  badge->Owner().SetParent(Object::Find("Left"), Keep::Local);
  EXPECT_THAT(badge->Owner().LocalPosition(), IsAt(90, 90));

  const Ref<UiRect> copy = badge->Owner().Clone(Object::Find("Right")).GetComponent<UiRect>();
  EXPECT_THAT(copy->Owner().LocalPosition(), IsAt(190, 190));
  EXPECT_THAT(copy->Size(), IsAt(30, 30));

  const Vec3 place = badge->Owner().Position();
  // Without Keep::Local the place in the world stays. Badge is at -500 + 90 = -410 from the
  // middle, and the corner of Right is at 200, hence -610.
  badge->Owner().SetParent(Object::Find("Right"));
  EXPECT_THAT(badge->Owner().Position(), IsAt(place.x, place.y));
  EXPECT_THAT(badge->AnchoredPosition(), IsAt(-610, -110));
}

TEST_F(UiRectTest, AGraphicAddedInCodeGetsARectangleOfTheSizeAskedFor) {
  Image& image = Object::Create("Dot", SpawnCanvas("")).AddComponent<Image>();
  image.picture = Picture::Find("ui_samples/star");
  image.SetNativeSize();
  EXPECT_THAT(Pixels("Dot"), Covers(437, 334, 587, 434));
  // The anchored position stays zero, so the lower left corner moves to the middle of the screen.
  image.GetRect().SetPivot({0, 0});
  image.GetRect().SetWidth(100);
  EXPECT_THAT(Pixels("Dot"), Covers(512, 384, 562, 484));
}

}  // namespace
}  // namespace engine
