/*
 * Exercises the static helpers shared by the bridge code, mostly through small tables of input and
 * expected result. Unreadable or missing input gives a fallback such as zero, an empty text or no
 * value, and the tests fix which fallback belongs to which helper. Some results depend on engine
 * state that is set first: the clock for clicks, the dpi for conversions, and the renderer for
 * outlines.
 */
#include "appshell/bridge/ov_helper.h"

#include "engine/base/time.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(OVHelper, CanClickMeasuresFromTheLastAcceptedClick) {
  // Brings the clock to 10 seconds whatever it showed before, so that the times in the table are
  // absolute.
  test::StepSeconds(10 - static_cast<float>(Time::RealNow()));
  struct Case {
    double at;
    bool accepted;
  };
  // At 13 exactly three seconds have passed and the click is still refused, so the wait must be
  // exceeded. At 13.5 it is accepted because the time counts from 10, not from the refused clicks
  // at 12 and 13.
  for (const Case& one : {Case{10, true}, Case{12, false}, Case{13, false}, Case{13.5, true}}) {
    test::StepSeconds(static_cast<float>(one.at - Time::RealNow()));
    EXPECT_EQ(OVHelper::CanClick("k", 3), one.accepted) << one.at;
  }
  // Each key has its own time, so this one is accepted right after "k" was.
  EXPECT_TRUE(OVHelper::CanClick("other", 3));
}

TEST(OVHelper, ReadsThePointTextsOfThePlatform) {
  struct Case {
    const char* text;
    Vec2 point;
  };
  // The two parts are read separately: in "[7.5,x]" the unreadable y becomes 0 while x keeps 7.5.
  // A text without a comma gives zero for both, and so does ",5}", although a number follows its
  // comma.
  for (const Case& one : {Case{"{320,50}", {320, 50}}, Case{"[7.5,x]", {7.5f, 0}}, Case{",5}", {0, 0}},
                          Case{"320", {0, 0}}, Case{"", {0, 0}}, Case{"{1,}", {1, 0}}}) {
    EXPECT_EQ(OVHelper::ParsePositionString(one.text), one.point) << one.text;
  }
  EXPECT_EQ(OVHelper::ParseVector2String("(1.0, 2.5)"), Vec2(1, 2.5f));
  EXPECT_EQ(OVHelper::ParseVector3String("(1.0, 2.0, -3.0)"), Vec3(1, 2, -3));
  // One part where three are needed gives the zero vector; the 1.0 is not kept.
  EXPECT_EQ(OVHelper::ParseVector3String("(1.0)"), Vec3(0));
}

TEST(OVHelper, ConvertsPointsAndPixelsByTheScreensDpi) {
  // A dp is one pixel at 160 dpi, so at 320 the factor is 2: 10 dp become 20 pixels, and (20, 40)
  // pixels become (10, 20) dp.
  Screen::SetDpi(320);
  EXPECT_EQ(OVHelper::Dp2Pixel(10.0f), 20);
  EXPECT_EQ(OVHelper::Pixel2Dp(Vec2(20, 40)), Vec2(10, 20));
  // A dpi of 0 leaves values unchanged instead of scaling them to nothing.
  Screen::SetDpi(0);
  EXPECT_EQ(OVHelper::Dp2Pixel(Vec3(10)), Vec3(10));
}

TEST(OVHelper, ReadsTextFromFilesAndSaysWhenThereIsNone) {
  const auto file = test::TemporaryFolder() / "a.txt";
  WriteFile(file, "hello");
  EXPECT_EQ(OVHelper::ReadFileAllText(file.string()), "hello");
  EXPECT_EQ(OVHelper::ReadFileAllText("file://" + file.string()), "hello");
  // A missing file also reads as "", so the return value alone does not tell it from an empty one;
  // the log line does.
  EXPECT_EQ(OVHelper::ReadFileAllText((test::TemporaryFolder() / "b.txt").string()), "");
  EXPECT_THAT(test::LoggedLines(), testing::Contains(testing::StartsWith("File not exist at: ")));
}

TEST(OVHelper, FollowsKeyPathsThroughNestedDictionaries) {
  // std::any gives a value back only as the exact type stored. The text is therefore wrapped in
  // std::string, as a bare literal would be stored as a const char pointer.
  const std::any root = OVHelper::Dict{{"a", OVHelper::Dict{{"b", 2}, {"c", std::string("x")}, {"f", 1.5f}}}};
  EXPECT_EQ(OVHelper::ReadDictIntByKeys(root, {"a", "b"}), 2);
  EXPECT_EQ(OVHelper::ReadDictFloatByKeys(root, {"a", "f"}), 1.5f);
  // The value at a, b is the int 2, and it is not converted to float, so the result is empty.
  EXPECT_EQ(OVHelper::ReadDictFloatByKeys(root, {"a", "b"}), std::nullopt);
  EXPECT_EQ(OVHelper::ReadDictStringByKeys(root, {"a", "c"}), "x");
  EXPECT_FALSE(OVHelper::ReadDictObjectByKeys(root, {"a", "missing"}));
  // The path goes on below b, but b holds a number and not a dictionary, so there is nothing to
  // find.
  EXPECT_FALSE(OVHelper::ReadDictObjectByKeys(root, {"a", "b", "deeper"}));
  EXPECT_TRUE(OVHelper::ReadDictObjectByKeys(root, {}));
}

TEST(OVHelper, ListsFilesWithTheMetadataOfFilesButNeverThatOfFolders) {
  const auto root = test::TemporaryFolder();
  std::filesystem::create_directories(root / "b");
  std::filesystem::create_directories(root / "skip");
  // The file b.meta belongs to the folder b and is left out even when metadata is asked for, while
  // a.png.meta belongs to a file and is then listed.
  for (const char* name : {"a.png", "a.png.meta", "b.meta", "b/c.txt", "skip/d.txt"}) WriteFile(root / name, "");
  const auto path = [&](const char* name) { return (root / name).generic_string(); };

  const std::vector<std::string>& first = OVHelper::QueryAllFilePaths(root.string(), false, {"skip"});
  // Has to be checked before the next query: both calls return a reference to the same vector,
  // which the second one refills.
  EXPECT_THAT(first, UnorderedElementsAre(path("a.png"), path("b/c.txt")));
  const std::vector<std::string>& second = OVHelper::QueryAllFilePaths(root.string(), true, {"skip"});
  EXPECT_EQ(&first, &second);
  EXPECT_THAT(second, UnorderedElementsAre(path("a.png"), path("a.png.meta"), path("b/c.txt")));
  EXPECT_THAT(OVHelper::QueryAllFilePaths((root / "none").string(), false), IsEmpty());
}

TEST(OVHelper, NativeTextsAndBoxEdges) {
  char* native = OVHelper::CreateAnsi("abc");
  EXPECT_EQ(OVHelper::AnsiToStr(native), "abc");
  // The text made by CreateAnsi is given back here, and the pointer must not be used afterwards.
  OVHelper::ReleaseAnsi(native);

  const OVHelper::Edges edges = OVHelper::BoundsEdges({Vec3(-1), Vec3(1)});
  for (const auto& [from, to] : edges) {
    // Every edge runs along one axis, from one corner to the next.
    EXPECT_FLOAT_EQ(glm::distance(from, to), 2);
    EXPECT_EQ(glm::abs(from), Vec3(1));
  }
}

TEST(OVHelper, DebugDrawBoundsOutlinesTheBoxForOneFrame) {
  InstallRender();
  Screen::SetSize(200, 100);
  // Ten pixels to the unit, the origin at pixel (100, 50).
  test::LoadSceneText("- {name: Camera, position: [0, 0, -10], Camera: {isOrthographic: true}}");
  const Color background = Rendering::Screenshot().Pixel(100, 50);
  const Color red{1, 0, 0};
  // With ten pixels to the unit, the box from -2 to 2 covers pixels 80 to 120 across and 30 to 70
  // in height, which is where the samples below are taken.
  OVHelper::DebugDrawBounds({Vec3(-2), Vec3(2)}, red);

  const Bitmap shot = Rendering::Screenshot();
  // The left and right edges, the top and bottom ones, and nothing inside.
  for (const auto& [x, y] : {std::pair{80, 50}, {119, 50}, {100, 70}, {100, 30}}) {
    EXPECT_GT(shot.Pixel(x, y).r, 0.9f) << x << "," << y;
    EXPECT_LT(shot.Pixel(x, y).g, 0.1f) << x << "," << y;
  }
  // Only the outline is drawn: the centre keeps the background colour recorded before the box was
  // added.
  EXPECT_EQ(shot.Pixel(100, 50), background);
  EXPECT_EQ(Rendering::Screenshot().Pixel(80, 50), background);
}

}  // namespace
}  // namespace appshell
