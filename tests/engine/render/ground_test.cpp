/*
 * Tests the ground from its geometry up to its pixels: outlines and their triangles, coasts,
 * marks, scattered scenery and the shore. The geometry tests add up triangle areas and compare
 * them with the area that should be covered. Many of the picture tests draw the same view in two
 * ways, one with a shortcut and one without, count the pixels or bytes that differ, and also check
 * that the shortcut was really taken or that the view shows what matters. Screen size and time
 * scale are shared by the whole program; the fixture sets only the size, so a test that stops time
 * must start it again.
 */
#include "engine/render/camera.h"
#include "engine/render/ground/coast.h"
#include "engine/render/ground/land.h"
#include "engine/render/ground/marks.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/ground/trail.h"
#include "engine/render/outline.h"
#include "engine/render/render_texture.h"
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
  // Only x and z count, so the height of 9 makes no difference. The second point, (30, 20), lies
  // in the inlet between the bay's two arms.
  EXPECT_TRUE(outline.Contains({5, 9, 20}));
  EXPECT_FALSE(outline.Contains({30, 0, 20}));

  const std::vector<std::uint16_t> triangles = Triangulate(curve);
  float area = 0;
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    // Turn gives twice a triangle's area, with a sign for its direction. A triangle that overlaps
    // another or spills over the edge raises the sum, and a gap lowers it.
    area += std::abs(Turn(curve[triangles[i]], curve[triangles[i + 1]], curve[triangles[i + 2]])) / 2;
  }
  EXPECT_NEAR(area, SignedArea(curve), 0.05f);
}

TEST_F(GroundTest, AFillWithHolesCoversItsOutlineLessTheHolesOnce) {
  Outline& outline = Object::Create("Bay").AddComponent<Outline>();
  outline.SetPoints({{0, 0}, {-3, 30}, {40, 42}, {44, 30}, {14, 26}, {13, 12}, {40, 14}, {42, 12}, {38, -2}});
  const Polygon& curve = outline.LocalPoints();
  // Two holes on either side of the bay's inlet, the second a hook whose cut must find its way round it.
  const std::vector<Polygon> holes{{{2, 20}, {5, 17}, {8, 20}, {5, 24}},
                                   {{20, 32}, {32, 34}, {32, 38}, {30, 38}, {30, 36}, {22, 35}}};
  const std::optional<HoledPolygon> holed = TriangulateWithHoles(curve, holes);
  // Must stop the test on failure, as the result is dereferenced from here on.
  ASSERT_TRUE(holed);
  double area = 0;
  for (std::size_t i = 0; i < holed->triangles.size(); i += 3) {
    const Vec2 a = holed->points[holed->triangles[i]], b = holed->points[holed->triangles[i + 1]],
               c = holed->points[holed->triangles[i + 2]];
    // With no triangle turning the other way, the areas can be summed without taking absolute
    // values.
    EXPECT_GE(Turn(a, b, c), 0);
    area += Turn(a, b, c) / 2;
    // The middle of a triangle is always within it, so this finds a triangle lying in a hole or
    // outside the curve even where the areas happen to add up.
    const Vec2 middle = (a + b + c) / 3.0f;
    EXPECT_TRUE(IsInside(middle, curve));
    for (const Polygon& hole : holes) EXPECT_FALSE(IsInside(middle, hole)) << "a triangle lies in a hole";
  }
  // The holes measure 21 and 31, so the triangles must cover 52 less than the whole curve.
  EXPECT_NEAR(area, SignedArea(curve) - SignedArea(holes[0]) - SignedArea(holes[1]), 0.05);

  // A hole that reaches out of the outline leaves nothing that would cover just the rest.
  const std::vector<Polygon> across{{{10, 5}, {20, 5}, {20, 20}, {10, 20}}};
  // The corner (10, 5) is on land and (20, 20) in the inlet, so the hole's border crosses the
  // curve and the result has to be empty.
  EXPECT_FALSE(TriangulateWithHoles(curve, across));
}

TEST_F(GroundTest, WhatLiesOutsideAnOutlineIsCoveredOnceUpToItsEdge) {
  Outline& outline = Object::Create("Bay").AddComponent<Outline>();
  outline.SetPoints({{0, 0}, {-3, 30}, {40, 42}, {44, 30}, {14, 26}, {13, 12}, {40, 14}, {42, 12}, {38, -2}});
  const Polygon& curve = outline.LocalPoints();
  const Coast coast(curve, Coast::Side::Outside);
  const Coast::Outside& outside = coast.GetOutside();

  const Rect inner = BoundsOf(curve), outer = outside.bounds;
  // The covered rectangle must reach more than 10 units beyond the curve on all four sides.
  EXPECT_TRUE(glm::all(glm::lessThan(outer.min, inner.min - 10.0f)) &&
              glm::all(glm::greaterThan(outer.max, inner.max + 10.0f)));
  double area = 0;
  for (std::size_t i = 0; i < outside.triangles.size(); i += 3) {
    const Vec2 a = outside.points[outside.triangles[i]], b = outside.points[outside.triangles[i + 1]],
               c = outside.points[outside.triangles[i + 2]];
    area += std::abs(Turn(a, b, c)) / 2;
    EXPECT_FALSE(IsInside((a + b + c) / 3.0f, curve)) << "a triangle lies on the land";
  }
  // Together with the check of the middles, this shows that the triangles fill the rectangle
  // around the curve and leave the curve itself free.
  EXPECT_NEAR(area, outer.Width() * outer.Height() - SignedArea(curve), 0.5);
}

TEST_F(GroundTest, AnIslandLaidBeneathTheSeaLooksAsOneFilledOverIt) {
  // An islet within the island's bounds keeps either from being laid beneath; it lies out of the view.
  constexpr std::string_view ISLAND = R"(
- {name: Camera, position: [12, 14, 2], rotation: [35, 0, 0], Camera: {}}
- {name: Sea, Sea: {color: "#0000ff", waveColor: "#ffffff"}}
- name: Island
  Outline: [[-20, 20], [0, 0], [20, 20], [0, 40]]
  Land: {color: "#00ff00", sandColor: "#ff0000", blotches: 0, tufts: None})";
  constexpr std::string_view ISLET = R"(
- name: Islet
  Outline: [[-19, 37], [-16, 37], [-16, 39], [-19, 39]]
  Land: {color: "#00ff00", blotches: 0, tufts: None})";
  Screen::SetSize(320, 180);
  // The waves must stand still for the two to be alike.
  Time::SetScale(0);
  test::LoadSceneText(std::string(ISLAND));
  DrawList view(Screen::Size());
  view.SetCamera(Camera::Main().Get());
  // The view has to hold plenty of land and some sea as well, or the comparison below would say
  // little about the coast between them.
  const float share = Get<Land>("Island").GetCoast().ShareOfView(view);
  EXPECT_GT(share, 0.5f);
  EXPECT_LT(share, 0.9f);
  const Bitmap laid = Rendering::Screenshot();
  test::LoadSceneText(std::string(ISLAND) + std::string(ISLET));
  const Bitmap filled = Rendering::Screenshot();

  int differing = 0, sea = 0;
  for (int y = 0; y < laid.Height(); ++y) {
    for (int x = 0; x < laid.Width(); ++x) {
      const Color a = laid.Pixel(x, y), b = filled.Pixel(x, y);
      // A pixel counts as differing when its worst channel is off by more than 0.02, about 5 steps
      // of 255.
      differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.02f;
      sea += laid.Pixel(x, y) == BLUE;
    }
  }
  // Only EXPECT is used while time stands still: an ASSERT that failed would leave the test early,
  // and time stopped for the tests after it.
  Time::SetScale(1);
  EXPECT_EQ(differing, 0);
  EXPECT_GT(sea, 100);
}

TEST_F(GroundTest, GroundHiddenUnderAPatchOrAPondIsLeftOutAndNothingShowsOfIt) {
  // The same ground with the patch and the pond a shade short of opaque: they cover nothing by the rule, and a blend at
  // 0.999 moves a pixel by under one step of 255, so that the two may differ by the rounding alone. Without marks, what
  // is left out is the meadow's fill under the lake.
  struct Marks {
    std::string_view island, meadow;
  };
  // Fills {0} with the alpha digits and {1} and {2} with the marks; doubled braces come out as
  // single ones. An empty alpha keeps #ffcc66 opaque, while "fe" makes it #ffcc66fe, an alpha of
  // 254 out of 255.
  const auto ground = [](std::string_view alpha, const Marks& marks) {
    return fmt::format(R"(
- {{name: Camera, position: [0, 14, 2], rotation: [40, 0, 0], Camera: {{}}}}
- {{name: Sea, Sea: {{color: "#0000ff"}}}}
- name: Island
  Outline: [[-40, -10], [40, -10], [40, 60], [-40, 60]]
  Land: {{color: "#33cc33", {1}}}
  children:
    - name: Meadow
      Outline: {{points: [[-14, 8], [14, 8], [14, 30], [-14, 30]], smooth: false}}
      Patch: {{color: "#ffcc66{0}", {2}}}
      children:
        - {{name: Lake, Outline: [[-5, 14], [5, 14], [5, 22], [-5, 22]], Pond: {{color: "#4cc3ee{0}", groundColor: "#ffcc66"}}}})",
                       alpha, marks.island, marks.meadow);
  };
  Screen::SetSize(320, 180);
  Time::SetScale(0);
  for (const Marks& marks :
       {Marks{"tufts: Flowers", "tufts: Grass"}, Marks{"blotches: 0, tufts: None", "blotches: 0, tufts: None"}}) {
    SCOPED_TRACE(marks.meadow);
    test::LoadSceneText(ground("", marks));
    const Bitmap covered = Rendering::Screenshot();
    // Read before the other scene is drawn, so that the figure belongs to the screenshot just
    // taken.
    const double coveredScreens = Rendering::ScreensDrawn();
    test::LoadSceneText(ground("fe", marks));
    const Bitmap drawn = Rendering::Screenshot();
    const double drawnScreens = Rendering::ScreensDrawn();

    int differing = 0, water = 0;
    for (std::size_t i = 0; i < covered.Bytes().size(); ++i) {
      differing += std::abs(covered.Bytes()[i] - drawn.Bytes()[i]) > 2;
    }
    for (int y = 0; y < covered.Height(); ++y) {
      // Counts the lake's exact color, which works because the lake is opaque in this scene.
      for (int x = 0; x < covered.Width(); ++x) water += covered.Pixel(x, y) == Color::FromHex(0x4cc3ee);
    }
    EXPECT_EQ(differing, 0);
    const double waterShare = static_cast<double>(water) / (covered.Width() * covered.Height());
    EXPECT_GT(waterShare, 0.02);
    // The saving must be at least 0.8 of the lake's share: if the water takes 2,880 of the 57,600
    // pixels, a share of 0.05, the covered scene has to draw 0.04 screens less. The check above
    // keeps the share from being so small that this would ask for nothing.
    EXPECT_LT(coveredScreens, drawnScreens - 0.8 * waterShare)
        << "the island's marks under the meadow, and the meadow's fill and marks under the lake";
  }
  Time::SetScale(1);
}

TEST_F(GroundTest, ABlotchWithItsHiddenPartsLeftOutLooksAsItDidWhole) {
  // The lobes of blotches as they are strewn: as far out and as small, and as near and as large, as they come, and
  // squashed across the view.
  struct Blotch {
    float offset, size, squash;
  };
  constexpr float RADIUS = 2, PIXELS_PER_UNIT = 12;
  constexpr int LOBES = 6;
  std::vector<std::function<void(DrawList&, bool)>> blotches;
  int trimmedLobes = 0;
  for (const auto& [offset, size, squash] :
       std::vector<Blotch>{{0.68f, 0.36f, 0.8f}, {0.55f, 0.47f, 0.8f}, {0.62f, 0.41f, 0.8f}, {0.6f, 0.4f, 1}}) {
    std::array<Lobe, LOBES> lobes;
    for (int i = 0; i < LOBES; ++i) {
      const float angle = 0.3f + 2 * PI * static_cast<float>(i) / LOBES;
      // Six lobes stand 60 degrees apart on a ring, which the squash flattens along y.
      const Vec2 at = Vec2(std::cos(angle), std::sin(angle) * squash) * offset * RADIUS;
      const Vec2 radii = Vec2(1, 0.85f) * (i % 2 == 0 ? size : size * 1.1f) * RADIUS;
      lobes[i] = {at, radii, Normalized(at / radii)};
    }
    const Lobe middle{Vec2(0), Vec2(0.56f, 0.45f) * RADIUS};
    // TrimLobes changes the lobes in place, so it works on a copy and the whole ones stay for
    // comparison.
    std::array<Lobe, LOBES> trimmed = lobes;
    TrimLobes(trimmed, middle);
    trimmedLobes += static_cast<int>(std::ranges::count_if(trimmed, [](const Lobe& lobe) { return lobe.from > -1; }));
    // Puts the four blotches at x = 25, 75, 125 and 175. It counts those already stored, so it has
    // to come before the push_back.
    const Vec2 place(25.0f + 50.0f * static_cast<float>(blotches.size()), 50);
    // Captures by value, because the lobes and the place are gone by the time the stored functions
    // run after the loop.
    blotches.push_back([=](DrawList& list, bool isTrimmed) {
      Mat4 toPixels(0);
      // Looks straight down: x becomes the pixel's x, z its y, and height is dropped. For the
      // first blotch, the point (1, 0, 2) lands on pixel (37, 74).
      toPixels[0][0] = toPixels[2][1] = PIXELS_PER_UNIT;
      toPixels[3] = Vec4(place, 0, 1);
      list.SetTransform(toPixels);
      Shapes shapes;
      for (const Lobe& lobe : isTrimmed ? trimmed : lobes) AddLobe(shapes, lobe, GREEN);
      AddLobe(shapes, middle, GREEN);
      shapes.Draw(list);
    });
  }
  RenderTexture whole(200, 100), trimmed(200, 100);
  whole.Draw([&](DrawList& list) {
    for (const auto& blotch : blotches) blotch(list, false);
  });
  trimmed.Draw([&](DrawList& list) {
    for (const auto& blotch : blotches) blotch(list, true);
  });
  const Bitmap before = whole.ReadPixels(), after = trimmed.ReadPixels();
  int differing = 0;
  for (std::size_t i = 0; i < before.Bytes().size(); ++i)
    differing += std::abs(before.Bytes()[i] - after.Bytes()[i]) > 3;
  EXPECT_EQ(differing, 0);
  // Two empty pictures would match as well, so the middle of the first blotch has to be green.
  EXPECT_THAT(after.Pixel(25, 50), IsColor(GREEN));
  // At least 6 of the 24 lobes must have been cut, or the two pictures would be compared without
  // any trimming.
  EXPECT_GE(trimmedLobes, LOBES);
}

TEST_F(GroundTest, FarAwayTheMarksAreThinnedToKeepTheirThicknessOnTheScreen) {
  Marks marks;
  Random random(1);
  marks.StrewTufts({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, Tufts::Pebbles, RED, 1, random);
  // What share of the screen the marks cover, seen from above at this scale.
  const auto coverage = [&](float pixelsPerUnit) {
    // The target shows 32 units a side at 32 pixels to the unit and 128 at 8, so the strewn field
    // of 200 fills it both times.
    RenderTexture target(1024, 1024);
    target.Draw([&](DrawList& list) {
      Mat4 toPixels(0);
      toPixels[0][0] = toPixels[2][1] = pixelsPerUnit;
      toPixels[3] = Vec4(0, 0, 0, 1);
      list.SetTransform(toPixels);
      marks.Draw(list);
    });
    const Bitmap pixels = target.ReadPixels();
    int covered = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) covered += pixels.Pixel(x, y).r > 0.5f;
    }
    return static_cast<float>(covered) / static_cast<float>(pixels.Width() * pixels.Height());
  };
  const float near = coverage(32), far = coverage(8);
  ASSERT_GT(near, 0.01f);
  // Drawn whole, they would cover as much at either scale; at a third of full size, a ninth of them are drawn.
  EXPECT_NEAR(far / near, 1.05f / 9, 0.04f);
}

TEST_F(GroundTest, AJettyOpensTheRimWhereItLeavesTheIsland) {
  const std::vector<Polygon> shapes{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{8, 4}, {15, 4}, {15, 6}, {8, 6}}};
  float length = 0;
  for (const auto& [from, to] : JointRim(shapes)) length += glm::distance(from, to);
  // The island's rim of 40 loses the 2 units where the jetty leaves it, and the jetty adds 5 + 2 +
  // 5 beyond x = 10, which makes 38 + 12 = 50. The jetty's end within the island adds nothing.
  EXPECT_FLOAT_EQ(length, 50);
}

TEST_F(GroundTest, SceneryKeepsItsDistancesAndComesOutTheSameEachTime) {
  const auto positionsOf = [](std::string_view name) {
    std::vector<Vec2> positions;
    for (const Scatter::Item& item : Get<Scatter>(name).Items()) positions.push_back(GroundPoint(item.position));
    return positions;
  };
  test::LoadScene("GroundGallery");
  // These are copies, so they can still be compared after the scene has been loaded anew.
  const std::vector<Vec2> palms = positionsOf("Palms"), bushes = positionsOf("Bushes");
  // Without enough palms and bushes, the loops below would pass with little or nothing checked.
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
    // Each bush also meets itself in this loop, and the equality lets that pair through.
    for (const Vec2 other : bushes) EXPECT_TRUE(other == bush || glm::distance(bush, other) >= 6);
  }

  test::LoadScene("GroundGallery");
  // Compares the order of the bushes as well as their exact positions.
  EXPECT_EQ(positionsOf("Bushes"), bushes);
}

TEST_F(GroundTest, TheShoreRunsFromGrassToSeaWithoutAGapAndLaps) {
  Screen::SetSize(640, 360);
  // The waves are as blue as the sea, so that the white looked for below cannot come from them.
  test::LoadSceneText(R"(
- {name: Camera, position: [0, 20, -35], rotation: [30, 0, 0], Camera: {}}
- {name: Sea, Sea: {color: "#0000ff", waveColor: "#0000ff"}}
- name: Island
  Outline: [[-20, 20], [0, 0], [20, 20], [0, 40]]
  Land: {color: "#00ff00", sandColor: "#ff0000", blotches: 0, tufts: None})");
  const auto column = [] {
    const Bitmap shot = Rendering::Screenshot();
    std::vector<Color> colors;
    // Walks 201 pixels down the middle of the screen, from a little inland to the sea in front of
    // the island. Row 0 is the bottom.
    for (int y = 200; y >= 0; --y) colors.push_back(shot.Pixel(320, y));
    return colors;
  };
  const std::vector<Color> colors = column();
  // A missing color is found at the end, which is never less than another position. So each of
  // these lines also demands that its first color is there, and the check of the last pixel sees
  // to blue.
  EXPECT_LT(std::ranges::find(colors, GREEN), std::ranges::find(colors, RED));
  EXPECT_LT(std::ranges::find(colors, RED), std::ranges::find(colors, WHITE));
  EXPECT_LT(std::ranges::find(colors, WHITE), std::ranges::find(colors, BLUE));
  EXPECT_EQ(colors.back(), BLUE);
  for (auto color = colors.begin(); *color != WHITE; ++color) {
    // Much blue is allowed only where red is nearly full, as in sand fading into white: (1, 0.6,
    // 0.6) passes, while (0.5, 0, 0.5), sand mixed with sea, fails.
    EXPECT_TRUE(color->b < 0.4f || color->r > 0.9f) << "the sea shows through";
  }
  EXPECT_LE(Rendering::DrawCalls(), 3);

  test::StepSeconds(1);
  // Takes a new screenshot, in which the shore must have moved after a second.
  EXPECT_NE(column(), colors);

  // Close up and inland, the ground is the background.
  Camera::Main()->Owner().Move(FORWARD * 20.0f);
  Camera::Main()->fieldOfView = 10;
  EXPECT_THAT(column(), ::testing::Each(GREEN));
  // Counts the calls of the screenshot that column() took just above, so the two checks must keep
  // this order.
  EXPECT_EQ(Rendering::DrawCalls(), 0);
}

}  // namespace
}  // namespace engine
