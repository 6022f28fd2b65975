#include "engine/render/camera.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/ground/trail.h"
#include "engine/render/outline.h"
#include "render_fixture.h"

namespace engine {
namespace {

using GroundTest = RenderFixture;

TEST_F(GroundTest, ACurlingOutlinePassesThroughItsPointsAndIsFilledExactly) {
  const std::vector<Vec2> points{{0, 0},   {-3, 30}, {40, 42}, {44, 30}, {14, 26},
                                 {13, 12}, {40, 14}, {42, 12}, {38, -2}};
  Outline& outline = Object::Create("Bay").AddComponent<Outline>();
  outline.SetPoints(points);
  const Polygon& curve = outline.LocalPoints();
  for (const Vec2 point : points) EXPECT_LT(DistanceToLine(point, curve, true), 1e-3f);
  EXPECT_TRUE(outline.Contains({5, 9, 20}));
  EXPECT_FALSE(outline.Contains({30, 0, 20}));

  const std::vector<std::uint16_t> triangles = Triangulate(curve);
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    area += std::abs(Turn(curve[triangles[i]], curve[triangles[i + 1]], curve[triangles[i + 2]])) / 2;
  }
  EXPECT_NEAR(area, SignedArea(curve), 0.05f);
}

TEST_F(GroundTest, AJettyOpensTheRimWhereItLeavesTheIsland) {
  const std::vector<Polygon> shapes{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{8, 4}, {15, 4}, {15, 6}, {8, 6}}};
  float length = 0;
  for (const auto& [from, to] : JointRim(shapes)) length += glm::distance(from, to);
  EXPECT_FLOAT_EQ(length, 50);
}

TEST_F(GroundTest, SceneryKeepsItsDistancesAndComesOutTheSameEachTime) {
  const auto positionsOf = [](std::string_view name) {
    std::vector<Vec2> positions;
    for (const Scatter::Item& item : Get<Scatter>(name).Items()) positions.push_back(GroundPoint(item.position));
    return positions;
  };
  test::LoadScene("GroundGallery");
  const std::vector<Vec2> palms = positionsOf("Palms"), bushes = positionsOf("Bushes");
  ASSERT_GT(palms.size(), 8u);
  ASSERT_GT(bushes.size(), 20u);

  const Outline& island = Get<Outline>("Island");
  for (const Vec2 palm : palms) EXPECT_LE(DistanceToLine(palm, island.WorldPoints(), true), 5);
  for (const Vec2 bush : bushes) {
    EXPECT_TRUE(island.Contains(OnGround(bush)));
    EXPECT_FALSE(Get<Outline>("Pond").Contains(OnGround(bush)));
    EXPECT_GE(DistanceToLine(bush, Get<Trail>("Lane").WorldPoints(), false), 1.3f + 2.5f);
    EXPECT_GE(glm::distance(OnGround(bush), Object::Find("House")->Position()), 4 + 2.5f);
    for (const Vec2 palm : palms) EXPECT_GE(glm::distance(bush, palm), 2.5f);
    for (const Vec2 other : bushes) EXPECT_TRUE(other == bush || glm::distance(bush, other) >= 6);
  }

  test::LoadScene("GroundGallery");
  EXPECT_EQ(positionsOf("Bushes"), bushes);
}

TEST_F(GroundTest, TheShoreRunsFromGrassToSeaWithoutAGapAndLaps) {
  Screen::SetSize(640, 360);
  test::LoadSceneText(R"(
- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}
- {name: Sea, Sea: {color: "#0000ff", waveColor: "#0000ff"}}
- name: Island
  Outline: [[-20, 20], [0, 0], [20, 20], [0, 40]]
  Land: {color: "#00ff00", sandColor: "#ff0000", blotches: 0, tufts: None})");
  const auto column = [] {
    const Bitmap shot = Rendering::Screenshot();
    std::vector<Color> colors;
    for (int y = 200; y >= 0; --y) colors.push_back(shot.Pixel(320, y));
    return colors;
  };
  const std::vector<Color> colors = column();
  EXPECT_LT(std::ranges::find(colors, GREEN), std::ranges::find(colors, RED));
  EXPECT_LT(std::ranges::find(colors, RED), std::ranges::find(colors, WHITE));
  EXPECT_LT(std::ranges::find(colors, WHITE), std::ranges::find(colors, BLUE));
  EXPECT_EQ(colors.back(), BLUE);
  for (auto color = colors.begin(); *color != WHITE; ++color) {
    EXPECT_TRUE(color->b < 0.4f || color->r > 0.9f) << "the sea shows through";
  }
  EXPECT_LE(Rendering::DrawCalls(), 3);

  test::StepSeconds(1);
  EXPECT_NE(column(), colors);

  // Close up and inland, the ground is the background.
  Camera::Main()->Owner().Move(FORWARD * 20.0f);
  Camera::Main()->fieldOfView = 10;
  EXPECT_THAT(column(), ::testing::Each(GREEN));
  EXPECT_EQ(Rendering::DrawCalls(), 0);
}

}  // namespace
}  // namespace engine
