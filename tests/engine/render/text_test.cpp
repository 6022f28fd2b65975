/*
 * Checks how text is split into lines, styled by tags and shrunk to fit, then how it is drawn and
 * how a letter's distance field is built. The layout cases need no scene: Set builds a mesh and
 * Lines turns it into a string to compare. The drawing case loads a scene and reads single pixels,
 * and the last case looks straight at the bytes of a field.
 */
#include "engine/render/text/font.h"
#include "engine/render/world_text.h"
#include "render_fixture.h"

namespace engine {
namespace {

using TextTest = RenderFixture;

// A box of zero size, the default, sets no limit on width, so such text breaks only at its own
// newlines.
TextMesh Set(std::string_view text, Vec2 box = Vec2(0), const TextStyle& style = {}) {
  return TextMesh::Layout(text, style, {Vec2(0), box}, WHITE);
}

/// Its characters, with a bar where a line ends.
std::u32string Lines(const TextMesh& mesh) {
  std::u32string text;
  for (std::size_t i = 0; i < mesh.characters.size(); ++i) {
    // Newlines stay in the mesh as characters, so an empty line shows up as a newline between two
    // bars.
    if (i > 0 && mesh.characters[i].pen.y != mesh.characters[i - 1].pen.y) text += U'|';
    text += mesh.characters[i].code;
  }
  return text;
}

TEST_F(TextTest, LinesBreakAtSpacesBetweenChineseCharactersOrElseAnywhere) {
  // The box is exactly as wide as "one two", so the space after it must stay on the first line
  // without counting towards the width.
  EXPECT_EQ(Lines(Set("one two three", {Set("one two").bounds.Width(), 0})), U"one two |three");
  EXPECT_EQ(Lines(Set("a\n\nb")), U"a\n|\n|b");
  // Three characters fit, as the second line shows, but the full stop may not begin a line, so the
  // character before it moves down with it.
  EXPECT_EQ(Lines(Set("你好吗。再见", {3.2f, 0})), U"你好|吗。再|见");
  // A box narrower than one letter still takes one letter per line.
  EXPECT_EQ(Lines(Set("mmm", {0.1f, 0})), U"m|m|m");
  EXPECT_EQ(Lines(Set("one two", {1, 0}, {.wrap = false})), U"one two");
  // A sequence cut off after two bytes becomes one replacement character. The literal is split
  // because the b would otherwise be read as part of the hex escape.
  EXPECT_EQ(Lines(Set("a\xe4\xbd"
                      "b\xff")),
            U"a\ufffdb\ufffd");
  EXPECT_EQ(Set("").lineCount, 0);
}

TEST_F(TextTest, TagsNestAndWhatIsNoTagIsShown) {
  const TextMesh mesh = Set("<color=red>a<b><color=\"#0000ff\">a</color></b><size=2>a</size></color>a");
  ASSERT_EQ(Lines(mesh), U"aaaa");
  EXPECT_EQ(mesh.characters[1].vertices[0].color, BLUE);
  EXPECT_TRUE(mesh.characters[1].isBold);
  EXPECT_EQ(mesh.characters[2].vertices[0].color, RED);
  // Both are the same letter and neither is bold, so the advances differ only by the tag's size 2
  // against the default size.
  EXPECT_FLOAT_EQ(mesh.characters[2].advance, mesh.characters[0].advance * 2);
  EXPECT_EQ(mesh.characters[3].vertices[0].color, WHITE);

  // A size that is no number, a closing tag with nothing open and a lone bracket all stay in the
  // text.
  EXPECT_EQ(Lines(Set("1<2 <size=x></b><")), U"1<2 <size=x></b><");
  EXPECT_EQ(Lines(Set("<b>", Vec2(0), {.richText = false})), U"<b>");
}

TEST_F(TextTest, BestFitShrinksJustEnoughAndKeepsWordsWhole) {
  const TextStyle style{.fontSize = 4, .minFontSize = 0.5f, .align = TextAlign::Right};
  const TextMesh mesh = Set("Wonderful egg", {6, 20}, style);
  EXPECT_EQ(Lines(mesh), U"Wonderful |egg");
  // Aligned to the right edge at 6, the text also reaches the left edge at 0, so it was shrunk no
  // further than the width demands.
  EXPECT_NEAR(mesh.bounds.min.x, 0, 0.05f);
  EXPECT_FLOAT_EQ(mesh.bounds.max.x, 6);
  EXPECT_EQ(Set("1", {6, 20}, style).style.fontSize, 4);
  // Nothing fits in this box, so shrinking stops at minFontSize.
  EXPECT_EQ(Set("Wonderful egg", {0.2f, 0.2f}, style).style.fontSize, 0.5f);
}

TEST_F(TextTest, ALetterIsDrawnWithItsOutlineAndFollowsEditedVertices) {
  LoadFlatScene(
      "- {name: T, WorldText: {text: I, fontSize: 8, color: '#ff0000', outline: 0.1, outlineColor: '#0000ff'}}");
  EXPECT_THAT(Rendering::Screenshot().Pixel(100, 50), IsColor(RED));
  EXPECT_THAT(Rendering::Screenshot().Pixel(109, 50), IsColor(BLUE));
  EXPECT_THAT(Rendering::Screenshot().Pixel(116, 50), IsColor(BLACK));

  // Moving the letter by 5 units shifts it from pixel 100 to pixel 150, and the edited mesh is
  // what gets drawn.
  for (Vertex& vertex : Get<TextBlock>("T").RebuildMesh().characters[0].vertices) {
    vertex = {vertex.position + RIGHT * 5.0f, vertex.uv, GREEN};
  }
  EXPECT_THAT(Rendering::Screenshot().Pixel(150, 50), IsColor(GREEN));
  // A new text brings a new mesh: the edits are gone, and the component's own red is back in the
  // middle.
  Get<TextBlock>("T").text = "十";
  EXPECT_THAT(Rendering::Screenshot().Pixel(100, 40), IsColor(RED));
}

TEST_F(TextTest, ALettersDistanceFieldIsHalfOnItsEdgeAndFallsAPixelAtATimeToNothingBeyondTheSpread) {
  const Font::DistanceField field = Font::Rasterize(Typeface(), U'I');
  ASSERT_GT(field.width, 2 * Font::SPREAD);
  const Rect box = Font::Measure(Typeface(), U'I').box;
  EXPECT_NEAR(box.Width() * Font::PIXELS_PER_EM, field.width, 0.5f);
  EXPECT_NEAR(box.Height() * Font::PIXELS_PER_EM, field.height, 0.5f);

  // Across the upright bar, half way up: nothing at the border, a steady rise to the edge and beyond it.
  const std::span row(field.bytes.data() + field.width * (field.height / 2), static_cast<std::size_t>(field.width));
  // The value falls from 128 at the edge to 0 over SPREAD pixels, so a spread of 8, for example,
  // would give a step of 16.
  constexpr float STEP = 128.0f / Font::SPREAD;
  EXPECT_LT(row.front(), STEP);
  EXPECT_LT(row.back(), STEP);
  const auto edge = std::ranges::find_if(row, [](std::uint8_t value) { return value >= 128; });
  ASSERT_NE(edge, row.end());
  for (auto pixel = edge - Font::SPREAD / 2; pixel < edge + 2; ++pixel) {
    // The tolerance leaves room for the rounding of both bytes.
    EXPECT_NEAR(pixel[1] - pixel[0], STEP, 1.5f) << "at " << pixel - row.begin();
  }
  EXPECT_GT(*std::ranges::max_element(row), 128 + 2 * STEP);
}

}  // namespace
}  // namespace engine
