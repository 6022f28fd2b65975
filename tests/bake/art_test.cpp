/*
 * Paints small SVG drawings held as strings, and checks the pixels and the layout data that come
 * out, then the atlas that is packed from them. Paint turns the texts into pictures, one for each
 * part, and PixelAt reads them in the drawing's own coordinates. The packer's tests send those
 * pictures through PackAtlas and read the files back with the engine's decoder, so writer and
 * reader are held to the same format.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/art/art_library.h"
#include "bake/art/geometry.h"
#include "bake/art/packer.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Texts = std::map<std::string, std::string>;

// Pixels are 32-bit numbers with alpha in the top byte, then red, green and blue.
constexpr std::uint32_t RED = 0xffff0000;
constexpr std::uint32_t GREEN = 0xff00ff00;
constexpr std::uint32_t BLUE = 0xff0000ff;

// The folder settings make one source unit one pixel and one unit of layout, which the pixel
// arithmetic in these tests depends on. They replace any art/_folder.svg among the given texts.
std::vector<PaintedPicture> Paint(Texts texts, std::string_view drawing = "a") {
  texts["art/_folder.svg"] = R"(<svg unit="1" pixels="1"/>)";
  const Sources sources(texts);
  return ArtLibrary(sources).Paint(drawing);
}

/// The pixel whose top left corner is at these source coordinates, for a picture whose pivot is their origin.
std::uint32_t PixelAt(const PaintedPicture& picture, int x, int y) {
  // The image is trimmed, so its first column lies at trimMin.x. Source y runs down and layout y
  // runs up, so the top row is trimMax.y above the pivot. With trimMin.x = -10 and trimMax.y = 20,
  // source (0, -20) is column 10, row 0.
  const int column = x - static_cast<int>(std::lround(picture.layout.trimMin.x));
  const int row = y + static_cast<int>(std::lround(picture.layout.trimMax.y));
  const bool inside = column >= 0 && row >= 0 && column < picture.image.width && row < picture.image.height;
  // Outside the trimmed image there is nothing painted, so it reads as transparent.
  return inside ? picture.image.At(column, row) : 0;
}

TEST(Painter, PaintsLightShadeAndLineTheSameWayOnAMirroredCopy) {
  const auto picture =
      Paint({{"art/a.svg", R"(<svg><rect x="20" width="100" height="100" fill="#f00" mirror="0"/></svg>)"}})[0];
  // The rectangle runs from 20 to 120, and its copy, mirrored about x = 0, from -120 to -20. The
  // same offsets from the left edge must give the same colours, so light and shade are not
  // mirrored along with the shape.
  for (const int left : {20, -120}) {
    EXPECT_EQ(PixelAt(picture, left + 2, 70), RED);
    // Red has no green of its own, so this channel shows the light alone: 0.3 * 251 is about 75.
    EXPECT_NEAR(PixelAt(picture, left + 50, 0) >> 8 & 0xff, 0.3 * 0xfb, 2);
    EXPECT_EQ(PixelAt(picture, left + 97, 70), 0xffde091b);
    // The line lies outside the shape: 3 pixels out it is there, 8 pixels out it has ended.
    EXPECT_EQ(PixelAt(picture, left - 3, 70), 0xff8d122c);
    EXPECT_EQ(PixelAt(picture, left - 8, 70), 0U);
  }
}

TEST(Painter, MergesClipsAndCuts) {
  // A square from 0 to 60 with a hole from 10 to 30 is joined to a rectangle from 50 to 120. The
  // marking reaches above and beyond them, and the circle bites into the lower edge, up to y = 40
  // at x = 80.
  const auto picture = Paint({{"art/a.svg", R"(<svg><merge fill="#f00" shade="0" light="0" stroke="#00f">
      <path d="M0,0 V60 H60 V0Z M10,10 h20 v20 h-20z"/>
      <rect x="50" width="70" height="60"/>
      <marks><rect x="100" y="-50" width="90" height="70" fill="#0f0"/></marks>
      <cut><circle cx="80" cy="60" r="20"/></cut>
    </merge></svg>)"}})[0];
  // The rectangle's left edge is at 50, so a line drawn round each piece by itself would cover
  // this pixel.
  EXPECT_EQ(PixelAt(picture, 48, 20), RED) << "no line between the pieces";
  EXPECT_EQ(PixelAt(picture, 55, 20), RED) << "pieces wound opposite ways do not cancel";
  EXPECT_EQ(PixelAt(picture, 20, 20), 0U) << "the hole";
  EXPECT_EQ(PixelAt(picture, 110, 10), GREEN);
  EXPECT_EQ(PixelAt(picture, 110, -3), BLUE) << "the marking stays inside";
  // The bite's rim is at y = 40 here, so its line lies on the side that was cut away.
  EXPECT_EQ(PixelAt(picture, 80, 42), BLUE) << "the line follows the bite";
  EXPECT_EQ(PixelAt(picture, 80, 55), 0U);
}

TEST(Painter, SkinsShareShapesAndPartsShareThePivot) {
  // The skin changes only what it names. Its blue fur also reaches the ear, whose paw colour is
  // defined as fur, and the ear moves to y = -30 but keeps its x, radius and twin.
  const auto parts =
      Paint({{"art/_body.svg", R"(<svg><colors fur="#f00" paw="fur"/><g paint="flat">
                               <circle id="ear" part="left" twin="right" mirror="0" cx="-50" r="10" fill="paw"/>
                               <circle id="tail" part="tail" r="5" fill="fur"/>
                               <circle part="head" r="20" fill="fur"><g id="spot" part="spot"/></circle></g></svg>)"},
             {"art/a.svg", R"(<svg base="_body"><colors fur="#00f"/><circle id="ear" cy="-30"/><remove id="tail"/>
                               <g id="spot"><circle cx="20" r="10" fill="#0f0"/></g></svg>)"}});
  std::vector<std::string> names;
  for (const PaintedPicture& part : parts) names.push_back(part.layout.name);
  // The removed tail still has its place in the list, as a picture with nothing in it.
  ASSERT_THAT(names, ElementsAre("a/left", "a/right", "a/tail", "a/head", "a/spot"));
  EXPECT_EQ(PixelAt(parts[0], -50, -30), BLUE);
  EXPECT_EQ(PixelAt(parts[1], 50, -30), BLUE);
  EXPECT_EQ(PixelAt(parts[2], 0, 0), 0U);
  // The spot sits on the head in the drawing but is a part of its own, so the head's picture has
  // no green here.
  EXPECT_EQ(PixelAt(parts[3], 15, 0), BLUE);
  EXPECT_EQ(PixelAt(parts[4], 15, 0), GREEN);
  // The green circle spans x from 10 to 30, but the head around it ends at 20 and clips it there.
  EXPECT_EQ(PixelAt(parts[4], 25, 0), 0U);
}

TEST(Painter, AFinishedDrawingIsPlacedWholeAndInItsOwnColours) {
  const auto parts = Paint({{"art/cat.svg", R"(<svg><colors fur="#f00"/><g paint="flat">
                               <circle part="head" r="20" fill="fur"/>
                               <circle part="asleep" hidden="yes" r="10" fill="#00f"/></g></svg>)"},
                            {"art/a.svg", R"(<svg><colors fur="#0f0"/><use part="rider" href="cat"/></svg>)"}});
  // The placed cat becomes one picture under the part named on the use element, not one for each
  // of its own parts.
  ASSERT_EQ(parts.size(), 1U);
  // Red shows that the cat keeps its own fur, not the green of the drawing around it. The hidden
  // circle would have made this pixel blue.
  EXPECT_EQ(PixelAt(parts[0], 0, 0), RED);
}

TEST(Painter, APictureKeepsTheLongestRunOfRowsThatAreOpaqueFromSideToSide) {
  // The board's rows from 10 to 30 cross the whole frame; a post beneath it does not, and a gap breaks a run.
  constexpr std::string_view BOARD =
      R"(<rect x="-5" y="10" width="20" height="20" fill="#f00" paint="flat" line="0"/>)";
  // Three units wide in a frame of ten, so its rows are never opaque from side to side.
  constexpr std::string_view POST = R"(<rect x="2" y="30" width="3" height="5" fill="#00f" paint="flat" line="0"/>)";
  // Rows 2 to 6: a run of 4 with a gap before the board, so the board's 20 rows must win although
  // they come later.
  constexpr std::string_view SHORT = R"(<rect x="-5" y="2" width="20" height="4" fill="#f00" paint="flat" line="0"/>)";
  // Rows are given bottom first with y upward, so source rows 10 to 30 become -30 and -10, and two
  // zeros mean that there is no such run. The fourth case leaves column 4 open between its two
  // halves, and in the last one an opacity of 0.99 is not enough.
  const std::vector<std::pair<std::string, glm::vec2>> cases{
      {fmt::format("{}{}", BOARD, POST), {-30, -10}},
      {fmt::format("{}{}{}", SHORT, BOARD, POST), {-30, -10}},
      {std::string(POST), {0, 0}},
      {R"(<rect x="-5" y="10" width="9" height="20" fill="#f00" paint="flat" line="0"/><rect x="5" y="10" width="10" height="20" fill="#f00" paint="flat" line="0"/>)",
       {0, 0}},
      {R"(<rect x="-5" y="10" width="20" height="20" fill="#f00" opacity="0.99" paint="flat" line="0"/>)", {0, 0}}};
  for (const auto& [inside, rows] : cases) {
    const auto pictures = Paint({{"art/a.svg", fmt::format(R"(<svg viewBox="0 0 10 40">{}</svg>)", inside)}});
    ASSERT_EQ(pictures.size(), 1U);
    EXPECT_EQ(pictures[0].layout.opaqueRows, rows) << inside;
  }
}

TEST(Painter, APictureKeepsItsLargestOpaqueRectanglesApartFromEachOther) {
  // A board across the frame, a post beneath it, a patch too small to keep and a box that is not quite opaque.
  const auto pictures = Paint({{"art/a.svg", R"(<svg viewBox="0 0 100 100" pixels="1">
    <rect x="0" y="20" width="100" height="40" fill="#f00" paint="flat" line="0"/>
    <rect x="40" y="60" width="30" height="40" fill="#00f" paint="flat" line="0"/>
    <rect x="0" y="80" width="10" height="10" fill="#0f0" paint="flat" line="0"/>
    <rect x="80" y="60" width="20" height="40" fill="#f00" opacity="0.99" paint="flat" line="0"/></svg>)"}});
  ASSERT_EQ(pictures.size(), 1U);
  // Each area is left, bottom, right, top, with y upward: the board's source rows 20 to 60 become
  // -60 and -20. The post only touches the board, so both are kept.
  EXPECT_THAT(pictures[0].layout.opaqueAreas,
              testing::ElementsAre(glm::vec4(0, -60, 100, -20), glm::vec4(40, -100, 70, -60)));
}

TEST(Painter, APictureOfEvenRowsKeepsTheColoursOfItsRowsAtTheEndsOfEachEvenStretch) {
  // Left open so that each case can add its fill. The band reaches past the view on each side,
  // which keeps its own edges out of the picture.
  constexpr std::string_view BAND = R"(<rect x="-5" y="-5" width="20" height="50" paint="flat" line="0" )";
  // The flag says whether each row has one colour all the way across. A translucent band still
  // counts, while a dot on the band, or a circle by itself, does not.
  const std::vector<std::pair<std::string, bool>> cases{
      {fmt::format(R"({}fill="#f00 #00f"/>)", BAND), true},
      {fmt::format(R"({}fill="#0f0" opacity="0.5"/>)", BAND), true},
      {fmt::format(R"({}fill="#f00 #00f"/><circle cx="5" cy="20" r="2" fill="#fff"/>)", BAND), false},
      {R"(<circle cx="5" cy="20" r="4" fill="#0f0" paint="flat" line="0"/>)", false}};
  for (const auto& [inside, isEven] : cases) {
    const auto pictures = Paint({{"art/a.svg", fmt::format(R"(<svg viewBox="0 0 10 40">{}</svg>)", inside)}});
    ASSERT_EQ(pictures.size(), 1U);
    const auto& [layout, image, repeats] = pictures[0];
    if (!isEven) {
      EXPECT_TRUE(layout.gradient.empty()) << inside;
      continue;
    }
    // Between two colours the change is one straight stretch, so its two ends describe it.
    ASSERT_EQ(layout.gradient.size(), 2U) << inside;
    const engine::AtlasStop &low = layout.gradient[0], &high = layout.gradient[1];
    // Stops lie at the centres of the bottom and top rows, half a pixel in from the edges.
    EXPECT_FLOAT_EQ(low.height, layout.trimMin.y + 0.5f);
    EXPECT_FLOAT_EQ(high.height, layout.trimMax.y - 0.5f);
    // Straight alpha, from the bottom row and the top one.
    const auto straight = [](std::uint32_t pixel) {
      const float alpha = static_cast<float>(pixel >> 24) / 255;
      return glm::vec4(glm::vec3(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff) / 255.0f / alpha, alpha);
    };
    EXPECT_LT(glm::distance(low.color, straight(image.At(0, image.height - 1))), 1e-5f);
    EXPECT_LT(glm::distance(high.color, straight(image.At(0, 0))), 1e-5f);
  }

  // A soft band whose rows fade in and out keeps a row at each bend, from the lowest up, and the rows between follow
  // the lines between them to within a step. One that changes in more stretches than are kept keeps none.
  for (
      const auto& [band, isKept] : std::vector<std::pair<std::string, bool>>{
          {R"(<rect x="-40" y="4" width="90" height="120" fill="#2f3aa8 #6a4cc8" blur="16" beyond="yes" opacity="0.5")",
           true},
          {R"(<rect x="-40" y="4" width="90" height="120" fill="#2f3aa8 #6a4cc8" blur="16" opacity="0.5")", false},
          {R"(<rect x="-40" y="1" width="90" height="118" fill="#f00 #0f0 #00f #ff0 #0ff #f0f #fff #000 #f00 #0f0 #00f #ff0 #0ff #f0f #fff #000 #f00")",
           false}}) {
    const auto pictures =
        Paint({{"art/a.svg", fmt::format(R"(<svg viewBox="0 0 10 120">{} paint="flat" line="0"/></svg>)", band)}});
    ASSERT_EQ(pictures.size(), 1U);
    const auto& [layout, image, repeats] = pictures[0];
    if (!isKept) {
      EXPECT_TRUE(layout.gradient.empty()) << band;
      continue;
    }
    ASSERT_GT(layout.gradient.size(), 2U) << band;
    EXPECT_FLOAT_EQ(layout.gradient.front().height, layout.trimMin.y + 0.5f);
    EXPECT_FLOAT_EQ(layout.gradient.back().height, layout.trimMax.y - 0.5f);
    for (int y = 0; y < image.height; ++y) {
      // The height of the row's centre, counted down from the top. Row 0 is exactly the last
      // stop's height.
      const float height = layout.trimMax.y - 0.5f - static_cast<float>(y);
      // Starts at 1 so that there is a stop below, and the search ends in time because no row lies
      // higher than the last stop.
      std::size_t above = 1;
      while (layout.gradient[above].height < height) ++above;
      const engine::AtlasStop &low = layout.gradient[above - 1], &high = layout.gradient[above];
      // Colours are mixed as straight alpha and multiplied by alpha only afterwards. Doing it the
      // other way round would give other values wherever the alpha changes.
      const glm::vec4 straight = glm::mix(low.color, high.color, (height - low.height) / (high.height - low.height));
      const glm::vec4 premultiplied(glm::vec3(straight) * straight.a, straight.a);
      const std::uint32_t pixel = image.At(0, y);
      const glm::vec4 seen = glm::vec4(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24) / 255.0f;
      // Allows two and a half steps of an 8-bit channel for rounding.
      for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(seen[channel], premultiplied[channel], 2.5f / 255) << y;
    }
  }

  // A nine-slice picture keeps the colour of its middle, if that is one colour as far as sampling reaches.
  for (const auto& [middle, isPlain] : std::vector<std::pair<std::string, bool>>{
           {"", true}, {R"(<circle r="3" fill="#00f" paint="flat" line="0"/>)", false}}) {
    // Borders of 12 leave a middle from -8 to 8. The rounded corners end at -10 and 10, inside the
    // borders, so only the blue dot can make the middle uneven.
    const auto sliced = Paint({{"art/a.svg", fmt::format(R"(<svg viewBox="-20 -20 40 40" slice="12">
        <rect x="-18" y="-18" width="36" height="36" rx="8" fill="#f80" paint="flat" line="0"/>{}</svg>)",
                                                         middle)}});
    ASSERT_EQ(sliced.size(), 1U);
    const std::vector<engine::AtlasStop>& kept = sliced[0].layout.gradient;
    // A plain middle is kept as two stops, in the form of the other gradients.
    ASSERT_EQ(kept.size(), isPlain ? 2U : 0U) << middle;
    if (isPlain) EXPECT_LT(glm::distance(kept[0].color, glm::vec4(1, 0x88 / 255.0f, 0, 1)), 1e-5f);
  }
}

TEST(Painter, ABadSourceGivesFileLineAndReason) {
  // Each pair is a faulty element and the reason expected for it. Most reasons open with the
  // attribute at fault.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<circle r="5" fill="mauve"/>)", R"(fill: unknown colour "mauve")"},
      {R"(<circle r="5" fil="#fff"/>)", "fil: <circle> has no such attribute"},
      {R"(<circle r="5"/>)", "<circle> needs a fill or a stroke"},
      {R"(<path d="M0,0 Q1,2 3" fill="#fff"/>)", "d: expected a number at the end"},
      {R"(<use href="_missing#leaf"/>)", R"(href: no drawing "_missing")"},
      {R"(<g id="loop"><use href="#loop"/></g>)", "href: the element uses itself"},
      {R"(<colors a="a+5"/><circle r="5" fill="a"/>)", "a: the colour is defined by itself"},
      {R"(<g></circle>)", "Start-end tags mismatch"},
  };
  for (const auto& [element, reason] : cases) {
    const Texts texts{{"art/a.svg", "<svg>\n\n" + element + "</svg>"}};
    EXPECT_THAT([&] { Paint(texts); }, ThrowsMessage<SourceError>(HasSubstr("art/a.svg:3: " + reason)));
  }
}

TEST(Packer, EveryVisiblePixelIsInsideTheOutlineAndWhereTheIndexSays) {
  // A star, a slanted stick and an ellipse leave much of their bounding boxes empty, which gives
  // the outline something to cut away.
  const auto pictures = Paint({{"art/a.svg", R"(<svg>
      <star part="star" cx="300" r="90" fill="#f80"/>
      <path part="stick" d="M0,0 L200,-150" tube="20" fill="#08f"/>
      <shadow part="shadow" rx="80" ry="30"/></svg>)"}});
  const Files files = PackAtlas("a", pictures);
  const engine::Atlas atlas = engine::DecodeAtlas(files.at(engine::AtlasPath("a")));
  ASSERT_EQ(atlas.pages.size(), 1U);
  const engine::AtlasPage& page = atlas.pages[0];
  EXPECT_TRUE(page.smallestPath.empty()) << "a small page is decoded quickly enough";
  const std::vector<std::uint8_t> rgba = engine::DecodeAtlasPage(page, files.at(page.path));

  for (const auto& [layout, image, repeats] : pictures) {
    const engine::AtlasPicture& packed = *atlas.Find(layout.name);
    const std::vector<Point>& outline = packed.outline;
    // An outline has at most eight corners and must still save over a tenth of the image's area.
    EXPECT_LE(outline.size(), 8U);
    EXPECT_LT(SignedArea(outline), 0.9 * image.width * image.height);
    for (int i = 0; i < image.width * image.height; ++i) {
      // The centre of pixel i in layout units, with rows counted down from the top. In an image 10
      // wide, i = 23 is column 3 of row 2: 3.5 right of trimMin.x and 2.5 below trimMax.y.
      const Point position(packed.trimMin.x + i % image.width + 0.5, packed.trimMax.y - i / image.width - 0.5);
      // UvAt gives a fraction of the page. Scaled to the page's size and cut to whole numbers, it
      // names the texel that the centre falls in.
      const glm::ivec2 texel(packed.UvAt(position) * Point(page.width, page.height));
      const std::uint8_t* c = &rgba[4 * (texel.y * page.width + texel.x)];
      // The page holds bytes in the order red, green, blue, alpha, so they are put together the
      // way the image stores its pixels.
      ASSERT_EQ(static_cast<std::uint32_t>(c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2]), image.pixels[i]);
      // Transparent pixels may lie outside the outline. The others must be on the left of each
      // edge, which holds for a convex outline that runs anticlockwise with y upward, and the
      // modulo closes it from the last corner to the first.
      for (std::size_t k = 0; k < outline.size() && image.pixels[i] != 0; ++k) {
        ASSERT_GT(Cross(outline[(k + 1) % outline.size()] - outline[k], position - outline[k]), 0);
      }
    }
  }
  const std::string& index = files.at(engine::AtlasPath("a"));
  // An index cut off at any length, from empty to one byte short, must throw and not decode to
  // part of an atlas.
  for (std::size_t size = 0; size < index.size(); ++size) EXPECT_ANY_THROW(engine::DecodeAtlas(index.substr(0, size)));
}

TEST(Packer, ALargePageHasItsSmallestLevelBesideIt) {
  const Files files = PackAtlas("a", Paint({{"art/a.svg", R"(<svg>
      <rect part="wall" width="1200" height="600" fill="#f80"/>
      <circle part="dot" r="20" fill="#08f"/></svg>)"}}));
  const engine::Atlas atlas = engine::DecodeAtlas(files.at(engine::AtlasPath("a")));
  ASSERT_EQ(atlas.pages.size(), 1U);
  const engine::AtlasPage& page = atlas.pages[0];
  ASSERT_FALSE(page.smallestPath.empty());
  // The smallest level is a quarter of the page in each direction, a sixteenth of its pixels. Its
  // size is worked out here because the page gives only the path for it.
  const engine::AtlasPage smallest{.width = page.width / 4, .height = page.height / 4};
  // The stored file must equal what the engine would compute from the full page, so that either
  // can stand in for the other.
  EXPECT_EQ(engine::DecodeAtlasPage(smallest, files.at(page.smallestPath)),
            engine::SmallestLevelOf(page, engine::DecodeAtlasPage(page, files.at(page.path))));
}

}  // namespace
}  // namespace bake
