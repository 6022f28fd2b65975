/*
 * Exercises the Extensions helpers on spawned objects, collections, text, real folders and
 * textures read back pixel by pixel. Tests that place things on a screen first call a shared
 * setup, which also fixes the screen size their numbers rest on. The folder test builds its trees
 * and inspects the outcome with shell commands, so the helpers are judged by what is left on disk.
 * Some checks read the log, where a helper leaves its report.
 */
#include "baselib/helpers/extensions.h"

#include "baselib/helpers/net_work_utils.h"
#include "baselib/text/strings.h"
#include "engine/input/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/screen.h"
#include "engine/tween/install.h"
#include "engine/ui/install.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "support/shell.h"

namespace baselib {
namespace {

using testing::ElementsAre;

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

void InstallScreenModules() {
  InstallRender();
  InstallInput();
  InstallUi();
  InstallTween();
  Screen::SetSize(800, 600);
}

// The press shrinks the button to 0.8 within 0.2 s. The click is held back after the release: not
// there at 0.15 s, delivered by 0.25 s, when the scale is 1 again. Without doScale the click keeps
// the same timing.
TEST(Extensions, OnUpClickShrinksWhilePressedAndClicksAfterSpringingBack) {
  InstallScreenModules();
  Object& button = test::Spawn("{name: Screen, Canvas: {}, children: [{name: Button, Image: {}}]}").Child(0);
  test::StepFrames();
  const Vec2 centre = button.GetComponent<UiRect>()->ScreenRect()->Center();
  for (const bool doScale : {true, false}) {
    int clicks = 0;
    Extensions::OnUpClick(
        button, [&](Object& clicked, const Pointer&) { clicks += &clicked == &button; }, doScale);
    test::Press(centre);
    test::StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, doScale ? 0.8f : 1);
    test::Release(centre);
    test::StepSeconds(0.15f);
    EXPECT_EQ(clicks, 0);
    test::StepSeconds(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
  }
}

TEST(Extensions, CountsTheCornersThatACameraShows) {
  InstallScreenModules();
  const Camera& camera = *test::Spawn("{name: Eye, position: [0, 0, -10], Camera: {}}").GetComponent<Camera>();
  UiRect& rect = *test::Spawn("{name: Card, UiRect: {size: [2, 2]}}").GetComponent<UiRect>();
  // The screen's far corner, 10 units ahead of an eye at z -10, lies on the card's plane z 0. A
  // card centred there shows one corner; centred on the right edge only, it shows its two left
  // ones.
  const Vec3 screenCorner = camera.ScreenToWorld({800, 600, 10});
  const std::pair<Vec3, int> cases[] = {
      {{0, 0, 0}, 4}, {{screenCorner.x, 0, 0}, 2}, {screenCorner, 1}, {{99, 0, 0}, 0}};
  for (const auto& [position, corners] : cases) {
    rect.Owner().SetPosition(position);
    EXPECT_EQ(Extensions::CountCornersVisibleFrom(rect, camera), corners);
  }
}

TEST(Extensions, WorksOnCollectionsAndTexts) {
  const std::vector<std::string> words{"a", "b", "A"};
  std::string distinct;
  // The keys are lower-cased, so "A" repeats the key of "a" and is dropped; the first item with a
  // key stays.
  for (const std::string& word : Extensions::DistinctBy(words, ToLower)) distinct += word;
  EXPECT_EQ(distinct, "ab");
  EXPECT_TRUE(Extensions::IsEmpty(std::optional<std::vector<int>>()));
  EXPECT_TRUE(Extensions::IsNotEmpty(&words));
  EXPECT_EQ(Extensions::GetRandom(std::vector<int>()), 0);
  EXPECT_THAT(Extensions::SubArray(words, 1, 2), ElementsAre("b", "A"));
  EXPECT_THROW(Extensions::SubArray(words, 2, 2), std::out_of_range);

  EXPECT_THAT(Extensions::ToFloatArray("1.5; -2", ";,"), ElementsAre(1.5f, -2));
  EXPECT_THROW(Extensions::ToIntArray("1,2.5", ','), std::invalid_argument);
  // Each piece is logged before it is parsed, so the 2.5 that makes the integer reader throw
  // appears too.
  EXPECT_THAT(test::LoggedLines(), ElementsAre("===>1    with ,", "===>2.5    with ,"));
  EXPECT_EQ(Extensions::GetOrvaneDateString(*DateTime::From({999, 3, 5, 7, 8, 9})), "9990305070809");
  EXPECT_THAT(*NetWorkUtils::GetIP(AddressFamily::IPv4), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
}

TEST(Extensions, MovesAFolderOntoAnotherEvenItsOwnParent) {
  const std::string root = test::TemporaryFolder();
  test::Shell(
      root,
      "mkdir -p in/from/sub in/from/hollow && echo old | tee in/a in/b && echo new | tee in/from/a in/from/sub/c");
  EXPECT_THROW(Extensions::MoveDirectory(root + "/in", root + "/in/deeper"), std::invalid_argument);
  // The target is the source's own parent. Files merge by name: the new a replaces the old one, b
  // stays and sub/c arrives. The empty folder hollow is not carried over.
  Extensions::MoveDirectory(root + "/in/from/ ", root + "/in");
  EXPECT_EQ(test::Shell(root, "cd in && ls && cat a b sub/c"), "a\nb\nsub\nnew\nold\nnew\n");

  // Deletion must remove the link without following it into kept, and must get through folders
  // that lack write permission.
  test::Shell(root, "mkdir kept && touch kept/file && ln -s ../kept in/link && chmod -R a-w in");
  Extensions::DeleteDirectory(root + "/in");
  EXPECT_EQ(test::Shell(root, "find * -print"), "kept\nkept/file\n");
}

TEST(Extensions, FindsObjectsByTheirPaths) {
  Object& leaf = test::Spawn("{name: Root, children: [{name: Leaf, active: false}]}").Child(0);
  EXPECT_EQ(Extensions::FindByHierarchyPath(Extensions::GetHierarchyPath(leaf)).Get(), &leaf);
  for (const char* path : {"", "/Root/Leaf", "Leaf", "Root/Leaf/..", "Root/None"}) {
    EXPECT_FALSE(Extensions::FindByHierarchyPath(path)) << path;
  }
}

TEST(Extensions, FitsCutsAndTrimsTextures) {
  Bitmap pixels(8, 4);
  pixels.SetPixel(1, 1, RED);
  pixels.SetPixel(4, 3, BLUE);
  const Texture texture(pixels);
  // The 8 by 4 texture grows by 12.5 to 100 by 50 and is centred. With 0.5 and true, the 50 by 25
  // box is turned to 25 by 50, so x is (100 - 25) / 2 = 37.5.
  EXPECT_EQ(Extensions::BestFit(texture, 100, 100, 1, false), Rect::FromSize({0, 25}, {100, 50}));
  EXPECT_EQ(Extensions::BestFit(texture, 100, 100, 0.5f, true), Rect::FromSize({37.5f, 25}, {25, 50}));

  EXPECT_EQ(Extensions::GetTrimMaxValue(texture), (Extensions::Margins{.up = 0, .down = 1, .left = 1, .right = 3}));
  // Here -1 takes the measured margin and 0 cuts nothing, so the right side keeps its 3 empty
  // columns: 8 - 1 wide, 4 - 1 high.
  const auto trimmed = Extensions::TrimCustom(texture, -1, -1, -1, 0);
  EXPECT_EQ(trimmed->Size(), Vec2(7, 3));
  EXPECT_EQ(trimmed->ReadPixels().Pixel(0, 0), RED);
  EXPECT_THROW(Extensions::TrimCustom(Texture(Bitmap(2, 2))), std::invalid_argument);

  const auto cut = Extensions::CreateTextureFromAtlas(texture, Rect::FromSize({4, 2}, {2, 3}), 8, 4);
  EXPECT_EQ(cut->Size(), Vec2(2, 3));
  EXPECT_EQ(cut->ReadPixels().Pixel(0, 2), BLUE);
  EXPECT_FALSE(Extensions::CreateTextureFromAtlas(texture, Rect::FromSize({4, 2}, {0, 3}), 8, 4));
}

TEST(Extensions, ScalesATextureDownTheRightWayUp) {
  InstallRender();
  Bitmap pixels(16, 16, RED);
  for (int i = 0; i < 16 * 8; ++i) pixels.SetPixel(i % 16, 8 + i / 16, BLUE);
  const auto source = std::make_shared<Texture>(pixels);
  source->name = "flag";
  // 16 * 0.55 is 8.8, which is cut down to 8.
  const auto small = Extensions::Scale(source, 0.55f);
  EXPECT_EQ(small->Size(), Vec2(8, 8));
  EXPECT_EQ(small->name, "flag");
  EXPECT_EQ(small->ReadPixels().Pixel(4, 0), RED);
  EXPECT_EQ(small->ReadPixels().Pixel(4, 7), BLUE);
  EXPECT_EQ(Extensions::Scale(source, 2), source);
  EXPECT_EQ(test::LoggedLines().back(), "Error scale");
}

}  // namespace
}  // namespace baselib
