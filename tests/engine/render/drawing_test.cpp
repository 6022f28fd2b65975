/*
 * Draws small scenes and lists of quads and reads back pixels, draw calls, uploaded textures and
 * covered area. Scene tests load objects from text and take a screenshot; list tests add a
 * callback to OnOverlay or draw into a RenderTexture. Several checks draw the same thing in two
 * ways, batched and one by one or from colours and from pixels, and demand equal results.
 * OnOverlay is shared state, so tests with several cases clear it before adding the next, and draw
 * calls and covered area are read right after the frame they belong to.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace engine {
namespace {

using DrawingTest = RenderFixture;

void AddBox(DrawList& list, const Rect& area, Color color = WHITE) { list.AddQuads(RectangleQuad(area, {}, color)); }

// Makes a new texture on each call, so two pictures of one colour still count as different
// textures when batching.
Picture PictureOf(Color color) { return Picture(std::make_shared<Texture>(Bitmap(1, 1, color))); }

/// A square with a clear border, as the bake makes them.
Picture PageOf(Color color, int side = 16) {
  // The crop starts 4 outside the coloured square on each side, so side 16 gives 8 by 8 coloured
  // pixels inside a clear rim of 4.
  const Bitmap pixels = Bitmap(side - 8, side - 8, color).Cropped(-4, -4, side, side);
  return Picture(std::make_shared<Texture>(pixels, Texture::Wrap::ClearBorder));
}

TEST_F(DrawingTest, RenderersAreOrderedByLayerThenOrderThenDepthAndGroupsAsOne) {
  // In each pair the red one is in front.
  for (const auto& [red, blue] : std::vector<std::pair<std::string, std::string>>{
           {"position: [0, 0, 1], Mesh: {color: '#ff0000'}", "position: [0, 0, 2], Mesh: {color: '#0000ff'}"},
           {"position: [0, 0, 2], Mesh: {color: '#ff0000', sortingOrder: 1}", "Mesh: {color: '#0000ff'}"},
           {"Mesh: {color: '#ff0000', sortingLayer: AboveChar}", "Mesh: {color: '#0000ff', sortingOrder: 9}"},
           {"Mesh: {color: '#ff0000'}",
            "position: [0, 0, 1], RenderGroup: {}, children: [{name: C, Mesh: {color: '#0000ff', sortingOrder: "
            "9}}]"}}) {
    // The pairs climb the order of precedence: nearer depth; order 1 over nearer depth; layer over
    // order 9; and a child's order 9 that counts inside its group alone, so the group at depth 1
    // stays behind Red at 0.
    LoadFlatScene(fmt::format("- {{name: Red, {}}}\n- {{name: Blue, {}}}", red, blue));
    EXPECT_THAT(Rendering::Screenshot().Pixel(100, 50), IsColor(RED)) << red;
  }
}

TEST_F(DrawingTest, BatchingSavesCallsAndChangesNoPixel) {
  const std::array pictures{PictureOf(RED.WithAlpha(0.7f)), PictureOf(GREEN), PictureOf(BLUE.WithAlpha(0.5f)),
                            Picture()};
  RenderTexture together(200, 100), oneByOne(200, 100);
  Random random(1);
  std::vector<std::function<void(DrawList&)>> boxes;
  for (int i = 0; i < 200; ++i) {
    const Rect area = Rect::FromSize({random.Range(-5.0f, 200.0f), random.Range(-5.0f, 100.0f)}, Vec2(9));
    // Every twentieth box brings a texture of its own, ten in all; the others share the four
    // pictures above.
    const Picture picture = i % 20 == 19 ? PictureOf(WHITE.WithAlpha(0.5f)) : random.Pick(pictures);
    boxes.push_back([area, picture](DrawList& list) { list.AddPicture(picture, area, {Vec2(0), Vec2(1)}, WHITE); });
    oneByOne.Draw(boxes.back());
  }
  const auto addAll = [&](DrawList& list) {
    for (const auto& box : boxes) box(list);
  };
  together.Draw(addAll);
  // The boxes overlap and some are translucent, so batching that moved one across its neighbour
  // would change a blended pixel. Bytes are compared exactly, with no tolerance.
  EXPECT_TRUE(std::ranges::equal(together.ReadPixels().Bytes(), oneByOne.ReadPixels().Bytes()));

  Rendering::OnOverlay.Add(addAll);
  Rendering::DrawFrame();
  EXPECT_LT(Rendering::DrawCalls(), 35);
}

TEST_F(DrawingTest, AVillageInWhichEveryResidentHasATextureOfItsOwnTakesFewCalls) {
  constexpr int HOMES = 15, PLANTS = 150;
  test::LoadSceneText("- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}");
  Screen::SetSize(640, 360);
  Random random(1);
  const auto place = [](const Picture& picture, Vec3 position, float size) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    object.SetLocalScale(size / picture.Size().x);
    object.AddComponent<Sprite>().picture = picture;
  };
  const Picture plant = PictureOf(GREEN), house = PictureOf(RED), wish = PageOf(WHITE);
  // The plants share one texture; the homes add 15 of their own beside the shared house and wish,
  // so 18 textures serve 195 sprites.
  for (int i = 0; i < PLANTS; ++i) place(plant, {random.Range(-40.0f, 40.0f), 1, random.Range(-15.0f, 55.0f)}, 2.5f);
  for (int i = 0; i < HOMES; ++i) {
    // Four plots to a row, 12 apart, and rows 16 apart: for i = 5, x = 1 * 12 - 18 = -6 and z = 4
    // * 4 - 5 = 11, before the random shift of up to 3 sideways.
    const Vec3 plot = Vec3(i % 4 * 12 - 18, 0, (i - i % 4) * 4 - 5) + RIGHT * random.Range(-3.0f, 3.0f);
    place(house, plot + Vec3(0, 3, 0), 6);
    place(PageOf(BLUE), plot + Vec3(2, 1, -3), 2.6f);
    place(wish, plot + Vec3(3, 3, -3.1f), 1.5f);
  }
  Rendering::DrawFrame();
  EXPECT_LE(Rendering::DrawCalls(), 20);
}

TEST_F(DrawingTest, PagesAreDrawnRightWhenTheirSharedSheetOverflowsAndIsEmptied) {
  const Picture steady = PageOf(WHITE);
  Picture passing;
  Rendering::OnOverlay.Add([&](DrawList& list) {
    // The page is stretched far past the 200 by 100 screen, so its clear rim stays out of sight
    // and its colour fills the view; the steady page then goes on top in the corner.
    list.AddPicture(passing, {Vec2(-400), Vec2(500)}, {Vec2(0), Vec2(1)}, WHITE);
    list.AddPicture(steady, {Vec2(0), Vec2(16)}, {Vec2(0), Vec2(1)}, WHITE);
  });
  // The sheet comes into use once a few pages have been drawn.
  for (int i = 0; i < 3; ++i) {
    passing = PageOf(BLACK);
    Rendering::DrawFrame();
  }
  for (int i = 0; i < 10; ++i) {
    const Color color = std::array{RED, GREEN, BLUE}[i % 3];
    passing = PageOf(color, 900);
    Rendering::DrawFrame();
    const Bitmap shot = Rendering::Screenshot();
    EXPECT_THAT(shot.Pixel(100, 50), IsColor(color)) << i;
    // Pixel 8 lies in the coloured 4 to 12 of the steady page, which must outlast each emptying of
    // the sheet.
    EXPECT_THAT(shot.Pixel(8, 8), IsColor(WHITE)) << i;
    // One call for two textures shows that both are drawn from the shared sheet.
    EXPECT_EQ(Rendering::DrawCalls(), 1) << i;
  }
}

TEST_F(DrawingTest, ATextureFirstSeenSmallIsSharpWhenSeenLarge) {
  Bitmap stripes(16, 16, BLUE);
  for (int y = 0; y < 16; ++y) {
    // Red in even columns and blue in odd ones, so a reduced copy averages to half of each.
    for (int x = 0; x < 16; x += 2) stripes.SetPixel(x, y, RED);
  }
  const Picture picture(std::make_shared<Texture>(stripes));
  const auto cornerAt = [&](float size) {
    RenderTexture target(16, 16);
    target.Draw([&](DrawList& list) { list.AddPicture(picture, {Vec2(0), Vec2(size)}, {Vec2(0), Vec2(1)}, WHITE); });
    return target.ReadPixels().Pixel(0, 0);
  };
  EXPECT_THAT(cornerAt(3), IsColor(Color{0.5f, 0, 0.5f}));
  // Level 2 of a 16 pixel texture is 4 wide, the smallest that still holds the 3 pixels drawn;
  // level 3 would have 2.
  EXPECT_EQ(picture.GetTexture()->FirstLevel(), 2);
  // The larger size needs level 0, where column 0 is pure red; a texture kept at level 2 would
  // stay purple.
  EXPECT_THAT(cornerAt(16), IsColor(RED));
  EXPECT_THAT(cornerAt(3), IsColor(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, ClipsAndMasksNestAndLeaveNothingBehind) {
  Rendering::OnOverlay.Add([](DrawList& list) {
    const Rect all{{0, 0}, {200, 100}};
    list.PushClip({{0, 0}, {200, 50}});
    // The flag true turns the mask round: the strip from 80 to 120 is kept out, while the inner
    // mask lets 40 to 160 in. Red is left at 40 to 80 and 120 to 160, below y = 50 by the clip.
    list.PushMask([&] { AddBox(list, {{80, 0}, {120, 100}}); }, true);
    list.PushMask([&] { AddBox(list, {{40, 0}, {160, 100}}); });
    AddBox(list, all, RED);
    list.PopMask();
    list.PopMask();
    list.PopClip();
    // Blue must show here at y = 70, above the old clip and outside the old masks, which proves
    // that all three are gone.
    list.PushMask([&] { AddBox(list, {{180, 0}, {200, 100}}); });
    AddBox(list, all, BLUE);
    list.PopMask();
  });
  const Bitmap shot = Rendering::Screenshot();
  for (const auto& [x, y, color] : std::vector<std::tuple<int, int, Color>>{
           {20, 20, BLACK}, {60, 20, RED}, {60, 70, BLACK}, {100, 20, BLACK}, {140, 20, RED}, {190, 70, BLUE}}) {
    EXPECT_THAT(shot.Pixel(x, y), IsColor(color)) << x << ", " << y;
  }
}

TEST_F(DrawingTest, ALaterCameraCanKeepThePictureAndSeeOtherLayers) {
  LoadFlatScene(R"(
- {name: Near, position: [0, 0, -5], Mesh: {color: '#0000ff', size: 4}}
- {name: Badge, layer: UI, position: [100, 0, 5], Mesh: {color: '#ff0000'}}
- {name: Hidden, position: [100, 0, 1], Mesh: {size: 50}}
- {name: Second, position: [100, 0, 0], Camera: {isOrthographic: true, depth: 1, clear: Keep, cullingMask: [UI]}})");
  // The second camera looks at x = 100 and sees the UI layer alone, so Badge appears in the middle
  // and Hidden, though in front of it, does not.
  EXPECT_THAT(Rendering::Screenshot().Pixel(100, 50), IsColor(RED));
  // Keep leaves the first camera's picture beside the badge: 15 pixels are 1.5 units, inside
  // Near's half width of 2.
  EXPECT_THAT(Rendering::Screenshot().Pixel(115, 50), IsColor(BLUE));

  Screen::SetSize(400, 300);
  EXPECT_THAT(Rendering::Screenshot().Pixel(250, 200), IsColor(BLUE));
  RenderTexture capture(40, 40);
  capture.Draw(*Camera::Main());
  EXPECT_THAT(capture.ReadPixels().Pixel(20, 20), IsColor(BLUE));
}

TEST_F(DrawingTest, SharedMaterialsChangeForAllAndOwnOnesForOne) {
  LoadFlatScene(R"(
- {name: Left, position: [-2, 0, 0], Mesh: {material: grey}}
- {name: Right, position: [2, 0, 0], Mesh: {material: grey}})");
  Get<Mesh>("Left").picture = Get<Mesh>("Right").picture = PictureOf(RED);
  Material::Find("grey").SetFloat("_EffectAmount", 1);
  // OwnMaterial gives Right a material apart from the shared one, so its changes leave Left grey.
  // Red weighs 0.3 in the grey; at alpha 0.5 over black, Right's red falls to 0.5.
  Get<Mesh>("Right").OwnMaterial().SetFloat("_EffectAmount", 0);
  Get<Mesh>("Right").OwnMaterial()->color.a = 0.5f;
  const Bitmap shot = Rendering::Screenshot();
  EXPECT_THAT(shot.Pixel(80, 50), IsColor(Color{0.3f, 0.3f, 0.3f}));
  EXPECT_THAT(shot.Pixel(120, 50), IsColor(Color{0.5f, 0, 0}));

  EXPECT_THROW(test::Spawn("{name: A, Mesh: {material: nothing}}"), LoadError);
  EXPECT_THROW(test::Spawn("{name: A, Mesh: {material: {shader: Nothing}}}"), LoadError);
  EXPECT_THROW(test::Spawn("{name: A, Sprite: {picture: no/thing}}"), LoadError);
  EXPECT_THROW(test::Spawn("{name: A, Mesh: {vertices: [[0, 0]], triangles: [0, 1, 2]}}"), LoadError);
}

TEST_F(DrawingTest, EveryShaderCompilesAlsoAsAMask) {
  for (const std::string& name : Assets::Names("shaders", ".frag")) {
    const Material material = Material::WithShader(name);
    RenderTexture(4, 4).Draw([&](DrawList& list) {
      const auto add = [&] { list.AddQuads(RectangleQuad({Vec2(0), Vec2(4)}, {}, WHITE), {.material = &material}); };
      // The first add draws the shape into the mask and the second draws it through the mask, so
      // each shader runs in both roles.
      list.PushMask(add);
      add();
      list.PopMask();
    });
  }
}

TEST_F(DrawingTest, AnAtlasPictureRepeatsScrollsAndIsFreedWithItsLastUser) {
  LoadFlatScene("- {name: Bush, Sprite: {picture: samples/bush}}");
  Sprite& sprite = Get<Sprite>("Bush");
  const Vec2 tile = sprite.picture.Size();
  // Reads the screen at so many picture widths to the right of the middle, so 1 is the same spot
  // one tile over.
  const auto colorAt = [&](float tilesRight) {
    const Vec2 pixel = Camera::Main()->WorldToScreen({tilesRight * tile.x, 0.9f, 0});
    return Rendering::Screenshot().Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  const Color middle = colorAt(0);
  EXPECT_GT(middle.g, 0.5f);
  EXPECT_THAT(colorAt(1), IsColor(BLACK));

  // Three tiles wide, so the middle of the next tile shows at 1; the minus sign mirrors the
  // picture, which its middle does not notice.
  sprite.size = tile * Vec2(-3, 1);
  EXPECT_THAT(colorAt(1), IsColor(middle));
  // Of 7.5 tiles the whole ones do not show, and the half moves a tile's middle to 0.5 and its
  // edge to 1.
  sprite.OwnMaterial()->offset.x = 7.5f;
  EXPECT_THAT(colorAt(0.5f), IsColor(middle));
  EXPECT_LT(colorAt(1).g, 0.5f);

  // A weak pointer, as a shared one would itself keep the page alive past the empty scene.
  const std::weak_ptr<Texture> page = sprite.picture.GetTexture();
  const int uploaded = Texture::UploadedCount();
  LoadFlatScene("");
  EXPECT_TRUE(page.expired());
  EXPECT_LT(Texture::UploadedCount(), uploaded);
}

TEST_F(DrawingTest, APictureIsFoundInAnAtlasThatASourceMountedAfterItWasMissedBrings) {
  // The miss has to come first: a lookup that remembered it for good would fail once the atlas is
  // added.
  EXPECT_FALSE(Picture::Find("late/dot"));
  const Atlas late{.pages = {{.path = "atlases/late.atlas.0", .width = 8, .height = 8}},
                   .pictures = {{.name = "late/dot"}}};
  test::AddAsset("atlases/late.atlas", EncodeAtlas(late));
  EXPECT_TRUE(Picture::Find("late/dot"));
  EXPECT_FALSE(Picture::Find("late/other"));
}

TEST_F(DrawingTest, ANewScenesPagesGoToTheCardInItsFirstFrameEvenOutOfViewOrInTheNextForTheFirstScene) {
  // A repeating page is too large for the shared sheet, as the scenery's are.
  const std::string far = "- {name: Far, position: [5000, 0, 0], Sprite: {picture: samples/grass}}";
  LoadFlatScene(far);
  const int before = Texture::UploadedCount();
  Rendering::DrawFrame();
  EXPECT_EQ(Texture::UploadedCount(), before)
      << "nothing hid the first scene's load, so its first frame waits for none";
  Rendering::DrawFrame();
  EXPECT_EQ(Texture::UploadedCount(), before + 1);

  LoadFlatScene(far);
  Rendering::DrawFrame();
  // One frame is enough this time, as another scene was there before. At x = 5000 the object is
  // out of view, so its page goes up unseen, and at the smallest level.
  EXPECT_EQ(Texture::UploadedCount(), before + 1);
  EXPECT_EQ(Get<Sprite>("Far").picture.GetTexture()->FirstLevel(), Texture::MIP_LEVELS - 1);
}

TEST_F(DrawingTest, LinesAndMaskedRenderersCoverWhatTheyShould) {
  LoadFlatScene(R"(
- {name: Rope, Line: {points: [[-8, 3], [8, 3]], startColor: '#ff0000', endColor: '#0000ff'}}
- {name: Window, position: [-3, -2, 0], Mesh: {size: 2, enabled: false}}
- {name: Fill, position: [0, -2, 0], Mesh: {size: [16, 1], color: '#00ff00', mask: /Window}})");
  // The view is 20 by 10 units at 10 pixels each, so the rope runs at y = 80 from x = 20 to 180,
  // Window covers 60 to 80 by 20 to 40, and Fill's band reaches from y = 25 to 35.
  const Bitmap shot = Rendering::Screenshot();
  EXPECT_THAT(shot.Pixel(17, 80), IsColor(RED));
  EXPECT_THAT(shot.Pixel(15, 84), IsColor(BLACK)) << "its end is round";
  EXPECT_THAT(shot.Pixel(100, 80), IsColor(Color{0.5f, 0, 0.5f}));
  EXPECT_THAT(shot.Pixel(70, 30), IsColor(GREEN));
  // Inside Window but above Fill: a disabled renderer still serves as a mask, yet is not drawn
  // itself.
  EXPECT_THAT(shot.Pixel(70, 38), IsColor(BLACK));
  EXPECT_THAT(shot.Pixel(100, 30), IsColor(BLACK));
}

TEST_F(DrawingTest, PixelsSurviveATextureARenderTextureAndAPngWithRowZeroAtTheBottom) {
  Bitmap pixels(2, 2, BLUE.WithAlpha(0.5f));
  pixels.SetPixel(0, 0, RED);
  const Picture picture(std::make_shared<Texture>(pixels));
  RenderTexture board(4, 4);
  // The picture covers the lower left 2 by 2 pixels, so (3, 3) must stay clear through the PNG.
  board.Draw([&](DrawList& list) { list.AddPicture(picture, {Vec2(0), Vec2(2)}, {Vec2(0), Vec2(1)}, WHITE); });

  const std::string png = board.ReadPixels().EncodePng();
  const Bitmap read = Bitmap::Decode(png).value();
  EXPECT_THAT(read.Pixel(0, 0), IsColor(RED));
  EXPECT_THAT(read.Pixel(1, 1), IsColor(BLUE.WithAlpha(0.5f)));
  EXPECT_THAT(read.Pixel(3, 3), IsColor(CLEAR));
  // A truncated file and text that is no image both come back empty instead of throwing.
  EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Bitmap::Decode("no picture"));
}

TEST_F(DrawingTest, AnOpaqueBackdropOverTheWholeScreenIsAFillAndAnyOtherIsDrawn) {
  const Rect screen{Vec2(0), Vec2(200, 100)};
  struct Case {
    Rect area;
    Color color;
    int drawCalls;
  };
  // The first two cover the screen, one exactly and one with room to spare; the third leaves
  // column 0 free and the fourth lets what is below shine through.
  for (const Case& backdrop : {Case{screen, GREEN, 0}, Case{{Vec2(-10), Vec2(250, 120)}, GREEN, 0},
                               Case{{Vec2(1, 0), Vec2(200, 100)}, GREEN, 1}, Case{screen, GREEN.WithAlpha(0.5f), 1}}) {
    Rendering::OnOverlay.Clear();
    Rendering::OnOverlay.Add([&](DrawList& list) {
      // This small red box lies under the backdrop. A fill makes it needless, so it is dropped too
      // and the count is 0; otherwise both share one call.
      list.AddPicture(Picture(), {Vec2(0), Vec2(9)}, {Vec2(0), Vec2(1)}, RED);
      list.AddPicture(Picture(), backdrop.area, {Vec2(0), Vec2(1)}, backdrop.color);
    });
    const Bitmap shot = Rendering::Screenshot();
    EXPECT_EQ(Rendering::DrawCalls(), backdrop.drawCalls) << backdrop.area.min.x;
    EXPECT_THAT(shot.Pixel(100, 50), IsColor(backdrop.color.a < 1 ? Color{0, 0.5f, 0} : GREEN));
    EXPECT_THAT(shot.Pixel(4, 4), IsColor(backdrop.drawCalls == 0 ? GREEN
                                          : backdrop.color.a < 1  ? Color{0.5f, 0.5f, 0}
                                                                  : GREEN));
  }
}

TEST_F(DrawingTest, ThePixelsDrawnCountEachDrawsAreaWithinTheScreenAndItsClipOnceForEachTime) {
  struct Case {
    std::string_view what;
    std::function<void(DrawList&)> draw;
    // The expected area in whole screens of 200 by 100 pixels, so 1 is 20,000 pixels.
    double screens;
  };
  const std::vector<Case> cases{
      {"two boxes, one over the other",
       [](DrawList& list) {
         // Each box is 50 by 40, so 2 * 2000 / 20000 = 0.2; the overlap counts twice.
         AddBox(list, {Vec2(0), Vec2(50, 40)});
         AddBox(list, {Vec2(10), Vec2(60, 50)});
       },
       0.2},
      {"a box half off the screen",
       [](DrawList& list) {
         AddBox(list, {{-100, 20}, {100, 70}});
       },
       0.25},
      {"a box in a clip",
       [](DrawList& list) {
         list.PushClip({Vec2(20), Vec2(40)});
         AddBox(list, {Vec2(0), Vec2(200, 100)}, RED);
         list.PopClip();
       },
       0.02},
      {"a mask of two strips, cleared over the strips alone",
       [](DrawList& list) {
         // Two strips of 10 by 100 make 0.1. They are drawn into the mask, then the box counts as
         // a full screen although the mask hides most of it, then the strips are cleared: 0.1 + 1
         // + 0.1.
         list.PushMask([&] {
           AddBox(list, {Vec2(0), Vec2(10, 100)});
           AddBox(list, {Vec2(190, 0), Vec2(200, 100)});
         });
         AddBox(list, {Vec2(0), Vec2(200, 100)}, RED);
         list.PopMask();
       },
       0.1 + 1 + 0.1},
      {"a box hidden by a fill",
       [](DrawList& list) {
         AddBox(list, {Vec2(0), Vec2(100)});
         list.Fill(RED);
       },
       0},
  };
  for (const Case& drawn : cases) {
    Rendering::OnOverlay.Clear();
    Rendering::OnOverlay.Add(drawn.draw);
    Rendering::Screenshot();
    EXPECT_NEAR(Rendering::ScreensDrawn(), drawn.screens, 1e-4) << drawn.what;
  }
  Rendering::OnOverlay.Clear();

  // Ground that reaches behind the eye is cut where the graphics card cuts it: it covers what lies below the horizon.
  test::LoadSceneText(R"(
- {name: Camera, position: [0, 3, 0], rotation: [10, 0, 0], Camera: {background: "#000000"}}
- {name: Ground, Outline: {points: [[-500, -500], [500, -500], [500, 500], [-500, 500]], smooth: false},
   Patch: {color: "#00ff00", blotches: 0, tufts: None}})");
  const Bitmap shot = Rendering::Screenshot();
  // Counts the ground's pixels by colour, as a measure apart from ScreensDrawn; the two bounds
  // below rule out a nearly empty or nearly full screen.
  int green = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) green += shot.Pixel(x, y).g > 0.5f;
  }
  const double share = green / static_cast<double>(shot.Width() * shot.Height());
  EXPECT_GT(share, 0.3);
  EXPECT_LT(share, 0.9);
  // The rim along the outline lies far out of view.
  EXPECT_NEAR(Rendering::ScreensDrawn(), share, 0.02);
}

TEST_F(DrawingTest, AnEvenGradientAndAPlainMiddleAreDrawnByTheirColoursAsTheirPixelsWouldBe) {
  // Stretched past the top of the screen, as a sky is, and beside it the same picture drawn from its pixels.
  LoadFlatScene(R"(
- {name: Colours, position: [-5, 4, 0], scale: [4, 7, 1], Sprite: {picture: samples/dusk}}
- {name: Pixels, position: [5, 4, 0], scale: [4, 7, 1], Sprite: {picture: samples/dusk, material: {shader: Sprites/Default}}})");
  // Two colours, one for each end, make an even gradient. Without them the two sprites might be
  // drawn in the same way, and their likeness would show nothing.
  ASSERT_EQ(Get<Sprite>("Colours").picture.Gradient().size(), 2U);
  // A page first drawn goes up at its smallest level, and finer in the frames after.
  for (int frame = 0; frame < Texture::MIP_LEVELS; ++frame) Rendering::DrawFrame();
  const Bitmap shot = Rendering::Screenshot();
  // Its lowest row is at pixel 20 from the bottom of the screen.
  EXPECT_THAT(shot.Pixel(50, 18), IsColor(BLACK));
  EXPECT_GT(shot.Pixel(50, 22).b, shot.Pixel(50, 98).b + 0.2f) << "blue at the bottom";
  EXPECT_GT(shot.Pixel(50, 98).r, shot.Pixel(50, 22).r + 0.2f) << "red towards the top";
  // The objects stand 10 units apart, so column 150 is the same place in the copy as column 50.
  for (int y = 21; y < 100; y += 4) EXPECT_THAT(shot.Pixel(50, y), IsColor(shot.Pixel(150, y))) << y;

  // A soft band, whose rows fade in and out, by its colours between the rows at each bend.
  LoadFlatScene(R"(
- {name: Colours, position: [-5, 0, 0], scale: [4, 4, 1], Sprite: {picture: samples/soft_dusk}}
- {name: Pixels, position: [5, 0, 0], scale: [4, 4, 1], Sprite: {picture: samples/soft_dusk, material: {shader: Sprites/Default}}})");
  ASSERT_GT(Get<Sprite>("Colours").picture.Gradient().size(), 2U);
  for (int frame = 0; frame < Texture::MIP_LEVELS; ++frame) Rendering::DrawFrame();
  const Bitmap band = Rendering::Screenshot();
  EXPECT_GT(band.Pixel(50, 50).b, 0.2f);
  for (int y = 8; y < 93; ++y) EXPECT_THAT(band.Pixel(50, y), IsColor(band.Pixel(150, y))) << y;

  // A nine-slice picture whose middle is of one colour, stretched well past its own size.
  const Picture panel = Picture::Find("ui_samples/panel");
  ASSERT_EQ(panel.Gradient().size(), 2U);
  const Material fromPixels = Material::WithShader();
  LoadFlatScene("");
  Rendering::OnOverlay.Add([&](DrawList& list) {
    list.AddSlicedPicture(panel, {{10, 10}, {90, 90}}, 0.3f, WHITE);
    list.AddSlicedPicture(panel, {{110, 10}, {190, 90}}, 0.3f, WHITE, &fromPixels);
  });
  for (int frame = 0; frame < Texture::MIP_LEVELS; ++frame) Rendering::DrawFrame();
  const Bitmap panels = Rendering::Screenshot();
  EXPECT_GT(panels.Pixel(50, 50).r, 0.9f);
  // One row and one column through the middle cross both the borders and the stretched centre.
  for (int x = 12; x < 90; x += 3) EXPECT_THAT(panels.Pixel(x, 50), IsColor(panels.Pixel(x + 100, 50))) << x;
  for (int y = 12; y < 90; y += 3) EXPECT_THAT(panels.Pixel(50, y), IsColor(panels.Pixel(150, y))) << y;
}

TEST_F(DrawingTest, WhatAnOpaquePictureHidesIsLeftOutAndNoPixelChanges) {
  const Picture board = Picture::Find("samples/board");
  // Without opaque areas nothing could be left out, and the cases that expect hiding would have no
  // ground.
  ASSERT_FALSE(board.OpaqueAreas().empty());
  const Rect whole{Vec2(0), Vec2(200, 100)}, onBoard{{20, 10}, {120, 60}};
  const auto addBoard = [&](DrawList& list, Color tint = WHITE) {
    list.AddPicture(board, onBoard, {Vec2(0), Vec2(1)}, tint);
  };
  const Mat4 turned = glm::scale(glm::rotate(glm::translate(Mat4(1), Vec3(70, 35, 0)), 0.3f, FORWARD),
                                 Vec3(onBoard.Size() / board.Size(), 1));
  Mat4 leaning = glm::scale(glm::translate(Mat4(1), Vec3(onBoard.Center(), 0)), Vec3(onBoard.Size() / board.Size(), 1));
  // Column 1, row 0: x shifts by 0.03 for each unit of y, so the rows stay level while the sides
  // lean.
  leaning[1][0] = 0.03f;
  struct Case {
    std::string_view what;
    std::function<void(DrawList&)> draw;
    bool isHidden;
  };
  const std::vector<Case> cases{
      {"upright", [&](DrawList& list) { addBoard(list); }, true},
      {"translucent", [&](DrawList& list) { addBoard(list, WHITE.WithAlpha(0.9f)); }, false},
      {"turned", [&](DrawList& list) { list.AddPicture(board, turned, WHITE); }, false},
      {"leaning, as a plant in the wind does", [&](DrawList& list) { list.AddPicture(board, leaning, WHITE); }, true},
      {"in a mask",
       [&](DrawList& list) {
         list.PushMask([&] { AddBox(list, whole); });
         addBoard(list);
         list.PopMask();
       },
       false},
      {"outside a mask of its corners, as a rounded rectangle is",
       [&](DrawList& list) {
         list.PushMask(
             [&] {
               AddBox(list, {onBoard.min, onBoard.min + 4.0f});
               AddBox(list, {onBoard.max - 4.0f, onBoard.max});
             },
             true);
         addBoard(list);
         list.PopMask();
       },
       true},
  };
  // A page first drawn goes up at its smallest level, and finer in the frames after.
  Rendering::OnOverlay.Add([&](DrawList& list) { addBoard(list); });
  for (int frame = 0; frame < Texture::MIP_LEVELS; ++frame) Rendering::DrawFrame();
  for (const Case& drawn : cases) {
    const auto screensOf = [&](const std::function<void(DrawList&)>& draw) {
      Rendering::OnOverlay.Clear();
      Rendering::OnOverlay.Add(draw);
      Rendering::Screenshot();
      return Rendering::ScreensDrawn();
    };
    // If nothing is left out, the red box adds exactly one screen to what the drawing covers
    // alone.
    const double alone = screensOf(drawn.draw);
    const double over = screensOf([&](DrawList& list) {
      AddBox(list, whole, RED);
      drawn.draw(list);
    });
    // The board's picture is opaque but for its rounded corners, and more than half of what lies under it is left
    // out: all but a rim where sampling blends.
    if (drawn.isHidden) {
      // The board is 100 by 50, a quarter of the screen, so more than half of that, 0.125, must be
      // saved: over < 0.875 + alone.
      EXPECT_LT(over, 1 + alone - 0.5 * onBoard.Width() * onBoard.Height() / whole.Width() / whole.Height())
          << drawn.what;
    } else {
      EXPECT_NEAR(over, 1 + alone, 1e-4) << drawn.what;
    }
  }
  Rendering::OnOverlay.Clear();

  // Boxes under the boards, half under them and beside them, some in a clip, and boards over them and one another.
  const std::array pictures{PictureOf(RED.WithAlpha(0.7f)), PictureOf(GREEN), PictureOf(BLUE.WithAlpha(0.5f)),
                            Picture()};
  Random random(1);
  std::vector<std::function<void(DrawList&)>> draws;
  for (int i = 0; i < 150; ++i) {
    // Draws 29, 59, 89, 119 and 149 are boards, so there are boxes both before and, but for the
    // last, after each of them.
    if (i % 30 == 29) {
      const Rect area = Rect::FromSize({random.Range(-20.0f, 150.0f), random.Range(-20.0f, 70.0f)}, {70, 40});
      draws.push_back([&board, area](DrawList& list) { list.AddPicture(board, area, {Vec2(0), Vec2(1)}, WHITE); });
      continue;
    }
    const Rect area = Rect::FromSize({random.Range(-5.0f, 200.0f), random.Range(-5.0f, 100.0f)}, Vec2(15));
    const Picture picture = random.Pick(pictures);
    const bool isClipped = i % 7 == 0;
    draws.push_back([area, picture, isClipped](DrawList& list) {
      if (isClipped) list.PushClip({area.min + 3.0f, area.max});
      list.AddPicture(picture, area, {Vec2(0), Vec2(1)}, WHITE);
      if (isClipped) list.PopClip();
    });
  }
  RenderTexture together(200, 100), oneByOne(200, 100);
  // Each draw goes in by itself here, so nothing can be left out for the sake of a later one, and
  // this target serves as the reference.
  for (const auto& draw : draws) oneByOne.Draw(draw);
  together.Draw([&](DrawList& list) {
    for (const auto& draw : draws) draw(list);
  });
  EXPECT_TRUE(std::ranges::equal(together.ReadPixels().Bytes(), oneByOne.ReadPixels().Bytes()));
}

TEST_F(DrawingTest, WhatIsTooFaintToShowIsLeftOutAndAnythingStrongerOrReplacingIsDrawn) {
  struct Case {
    float tint, material;
    Blend blend;
    int drawCalls;
  };
  // A fade that stops a frame short of its end leaves a sixtieth.
  for (const Case& box : {Case{1.0f / 60, 1, Blend::Alpha, 0}, Case{1, 1.0f / 60, Blend::Additive, 0},
                          Case{0.2f, 0.2f, Blend::Alpha, 1}, Case{1.0f / 60, 1, Blend::Replace, 1}}) {
    // Tint and material alpha multiply, to 1/60, 1/60, 0.04 and 1/60. The first two are left out
    // and 0.04 is drawn; Replace is drawn even at 1/60, because it overwrites what was there.
    Material material = Material::WithShader();
    material->color.a = box.material;
    material->blend = box.blend;
    // The callback of the round before refers to a material that is gone by now, so it is removed
    // before anything is drawn.
    Rendering::OnOverlay.Clear();
    Rendering::OnOverlay.Add([&](DrawList& list) {
      list.AddPicture(Picture(), {Vec2(0), Vec2(90)}, {Vec2(0), Vec2(1)}, WHITE.WithAlpha(box.tint), &material);
    });
    const Bitmap shot = Rendering::Screenshot();
    EXPECT_EQ(Rendering::DrawCalls(), box.drawCalls) << box.tint << " " << box.material;
    if (box.drawCalls == 0) EXPECT_THAT(shot.Pixel(40, 40), IsColor(BLACK));
  }
}

}  // namespace
}  // namespace engine
