/*
 * Checks canvases by what reaches the screen: pixel rectangles, drawn colours and the object found
 * under a pixel. Scenes come from YAML text and are then changed through their components, with a
 * frame stepped where the canvas has to react. Unless a CanvasScaling says otherwise, two canvas
 * units make one pixel, so distances in the YAML are halved in the expected pixels.
 */
#include "engine/render/rendering.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using CanvasTest = UiTest;

// Bar's centre lies 200 and 100 units in from the top right corner, at pixel (1024 - 100, 768 -
// 50) = (924, 718), and it covers 100 by 50 pixels.
constexpr std::string_view CAMERA_SCENE = R"(
- {name: Camera, position: [300, 20, -40], rotation: [50, 0, 0], Camera: {}}
- name: Hud
  Canvas: {mode: Camera, camera: /Camera, planeDistance: 50}
  children: [{name: Bar, position: [-200, -100], UiRect: {anchor: top-right, size: [200, 100]}, Image: {}}]
)";

std::string ColorAt(const Bitmap& shot, Vec2 pixel) {
  const Color color = shot.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  return fmt::format("{:.1f} {:.1f} {:.1f}", color.r, color.g, color.b);
}

TEST_F(CanvasTest, InFrontOfACameraItHasRealPositionsAndKeepsItsPixels) {
  test::LoadSceneText(CAMERA_SCENE);
  Camera& camera = Find<Camera>("Camera");
  EXPECT_NEAR(camera.WorldToScreen(Object::Find("Bar")->Position()).z, 50, 0.01);

  // Bar would shift on the screen here if the canvas were not fitted to the camera again. Pixel
  // 934 is 10 to the right of Bar's centre, hence 20 units.
  camera.fieldOfView = 20;
  camera.Owner().Move({5, 0, 5});
  EXPECT_THAT(Find("Bar").ScreenToLocal({934, 718}).value(), IsAt(20, 0));
  EXPECT_THAT(Pixels("Bar"), Covers(874, 693, 974, 743));
  EXPECT_EQ(NameAt({934, 718}), "Bar");

  // Without its camera the canvas goes back to lying in pixel space, where Bar's world position is
  // the pixel of its centre.
  camera.Owner().DestroyNow();
  test::StepFrames();
  EXPECT_THAT(Object::Find("Bar")->Position(), IsAt(924, 718));
  EXPECT_EQ(ColorAt(Rendering::Screenshot(), {934, 718}), "1.0 1.0 1.0");
}

TEST_F(CanvasTest, ItUndoesAScaleOfZeroOnItselfOrItsParent) {
  test::Spawn("{scale: 0, position: [9, 9], children: [{name: Hint, Canvas: {}, Image: {}}]}");
  Object::Find("Hint")->SetLocalScale(0);
  test::StepFrames();
  EXPECT_THAT(Pixels("Hint"), Covers(0, 0, 1024, 768));
}

// Following its own child would move the canvas, and the camera with it, a bit further in each
// frame. It has to stay where an overlay lies.
TEST_F(CanvasTest, ItDoesNotChaseACameraThatItHolds) {
  const Object& canvas = test::Spawn("{Canvas: {mode: Camera}, children: [{Camera: {}}]}");
  test::StepFrames(3);
  EXPECT_EQ(canvas.Position(), Vec3(MIDDLE, 0));
}

// The two scales are 1024 / 256 = 4 and 768 / 768 = 1. Halfway between them is their geometric
// mean 2, not 2.5, so the canvas measures 512 by 384.
TEST_F(CanvasTest, ScalingBlendsWidthAndHeight) {
  test::Spawn("{name: It, Canvas: {}, CanvasScaling: {referenceSize: [256, 768], match: 0.5}}");
  EXPECT_THAT(Find("It").Size(), IsAt(512, 384));
}

// The usual width is 2048 units. Asking for 3072 is 1.5 times that, so the height grows from 1536
// to 2304 too.
TEST_F(CanvasTest, AScreenTooNarrowForTheLeastWidthShrinksTheWholeCanvas) {
  test::Spawn("{name: Narrow, Canvas: {}, CanvasScaling: {minimumWidth: 3072}}");
  test::Spawn("{name: Wide, Canvas: {}, CanvasScaling: {minimumWidth: 1024}}");
  EXPECT_THAT(Find("Narrow").Size(), IsAt(3072, 2304)) << "the shape of the screen is kept";
  EXPECT_THAT(Find("Wide").Size(), IsAt(2048, 1536)) << "a wide enough screen keeps the reference height";
}

TEST_F(CanvasTest, APressFindsTheForemostGraphicThatCatchesIt) {
  // It comes after Back and so lies in front. A size of 100 at 70 starts 20 units right of the
  // middle and misses it, while a touch margin of 30 reaches across. The bar of 20 by 400 turned
  // by 90 degrees spans -50 to 350 and is hit. Transparent graphics still catch a press.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Image: {color: '#00000000'}", "It"},
      {"Image: {catchesPointer: false}", "Back"},
      {"Label: {text: Hi}", "Back"},
      {"Image: {}, scale: 0", "Back"},
      {"Image: {}, scale: [-1, 1, 0]", "It"},
      {"Image: {}, CanvasGroup: {alpha: 0}", "It"},
      {"CanvasGroup: {catchesPointer: false}, children: [{Image: {}}]", "Back"},
      {"Image: {}, UiRect: {size: 100}, position: [70, 0]", "Back"},
      {"Image: {touchMargin: 30}, UiRect: {size: 100}, position: [70, 0]", "It"},
      {"Image: {}, UiRect: {size: [20, 400]}, position: [150, 0], rotation: 90", "It"},
      {"ClipArea: {}, UiRect: {size: 100}, position: [70, 0], children: [{Image: {}, UiRect: {size: 900}}]", "Back"},
      {"Image: {}, Canvas: {sortingOrder: -1}", "Back"},
      {"Image: {}, Canvas: {}", "It"},
      {"Image: {}, Canvas: {catchesPointer: false}", "Back"},
  };
  for (const auto& [yaml, expected] : cases) {
    Object& canvas = SpawnCanvas("{name: Back, Image: {}}, {name: It, " + yaml + "}");
    EXPECT_EQ(NameAt(MIDDLE), expected) << yaml;
    // A canvas left over from this case would still cover the middle in the next one.
    canvas.DestroyNow();
  }
}

TEST_F(CanvasTest, OverlaysComeFirstUnlessAnotherIsModal) {
  test::LoadSceneText(CAMERA_SCENE);
  test::Spawn("{name: Veil, Canvas: {sortingOrder: -5}, Image: {}}");
  EXPECT_EQ(NameAt({934, 718}), "Veil");
  Object& dialog = test::Spawn("{Canvas: {modal: true, sortingOrder: -9}, children: [{name: Yes, TouchArea: {}}]}");
  EXPECT_EQ(NameAt(MIDDLE), "Yes");
  dialog.SetActive(false);
  EXPECT_EQ(NameAt(MIDDLE), "Veil");
}

TEST_F(CanvasTest, OneMovedIntoAnotherFillsItsNewParent) {
  SpawnCanvas("{name: Half, UiRect: {anchor: [0, 0, 0.5, 1]}}");
  test::Spawn("{name: Panel, Canvas: {}}").SetParent(Object::Find("Half"), Keep::Local);
  EXPECT_THAT(Pixels("Panel"), Covers(0, 0, 512, 768));
}

// Inner covers Outer at the middle. Once the group is locked, the second tap must neither click
// Inner nor fall through to Outer.
TEST_F(CanvasTest, AButtonInALockedGroupSwallowsTheTap) {
  SpawnCanvas("{name: Outer, Button: {}, CanvasGroup: {}, children: [{name: Inner, Image: {}, Button: {}}]}");
  std::string clicks;
  Find<Button>("Outer").OnClick.Add([&] { clicks += "outer"; });
  Find<Button>("Inner").OnClick.Add([&] { clicks += "inner"; });
  test::Tap(MIDDLE);
  Find<CanvasGroup>("Outer").interactable = false;
  test::Tap(MIDDLE);
  EXPECT_EQ(clicks, "inner");
}

TEST_F(CanvasTest, GroupsMultiplyAndMasksCut) {
  SpawnCanvas(R"(
    {Image: {color: "#000000"}},
    {CanvasGroup: {alpha: 0.8}, children: [{CanvasGroup: {alpha: 0.5}, UiRect: {size: 100}, Image: {}}]},
    {ClipArea: {}, UiRect: {anchor: left, size: 200}, children: [{UiRect: {size: 900}, Image: {color: "#00ff00"}}]})");
  Bitmap shot = Rendering::Screenshot();
  // White at 0.8 * 0.5 = 0.4 over black. The clip area is centred on the left edge, so its 200
  // units end at pixel 50, between the two samples below.
  EXPECT_EQ(ColorAt(shot, MIDDLE), "0.4 0.4 0.4");
  EXPECT_EQ(ColorAt(shot, {40, 384}), "0.0 1.0 0.0");
  EXPECT_EQ(ColorAt(shot, {60, 384}), "0.0 0.0 0.0");

  SpawnCanvas(R"({Image: {color: "#0000ff"}, PictureMask: {picture: ui_samples/button, shape: Hole, inverted: true},
                  children: [{name: Hole, UiRect: {size: 400}}]})");
  shot = Rendering::Screenshot();
  // The hole shows the first canvas beneath. The next sample lies 10 pixels inside the corner of
  // the hole's 200 pixel square and stays blue, so the picture's shape cuts and not its rectangle.
  EXPECT_EQ(ColorAt(shot, MIDDLE), "0.4 0.4 0.4");
  EXPECT_EQ(ColorAt(shot, MIDDLE + 90.0f), "0.0 0.0 1.0");
  Find("Hole").SetWidth(0);
  EXPECT_EQ(ColorAt(Rendering::Screenshot(), MIDDLE), "0.0 0.0 1.0");
}

TEST_F(CanvasTest, FillsShowTheirShare) {
  // Which of the quarters are lit: top right, bottom right, bottom left, top left.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"fill: 0.5, fillFrom: Left", "0011"},
      {"fill: 0.5, fillFrom: Top", "1001"},
      {"fill: 0.75, fillFrom: Clockwise", "1110"},
      {"fill: 0.25, fillFrom: Anticlockwise", "0001"},
  };
  for (const auto& [yaml, expected] : cases) {
    // Earlier canvases stay alive; the black image hides what they drew.
    SpawnCanvas("{Image: {color: '#000000'}}, {Image: {" + yaml + "}}");
    const Bitmap shot = Rendering::Screenshot();
    std::string lit;
    for (const Vec2 way : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      lit += ColorAt(shot, MIDDLE + way * 100.0f).front();
    }
    EXPECT_EQ(lit, expected) << yaml;
  }
}

TEST_F(CanvasTest, IdleUiTouchesNoPlacement) {
  struct Watcher : Component {
    void PlacementChanged() override { ++moves; }
    int moves = 0;
  };
  test::LoadScene("UiGallery");
  Watcher& watcher = Object::Find("Items")->Child(0).AddComponent<Watcher>();
  // The value is not used. The read makes sure the placement has been asked for once before the
  // idle frames are counted.
  watcher.Owner().Position();
  test::StepFrames(5);
  EXPECT_EQ(watcher.moves, 0);
}

}  // namespace
}  // namespace engine
