/*
 * Lays text out as one quad per letter and draws the quads from distance fields. Layout reads the
 * letters, picks a scale of at most 1 to suit the box, breaks the lines at that scale and places
 * each letter from the top line down. Draw then trims each quad to what its growth needs and adds
 * it to the draw list. Letters and lines are measured at full size throughout, and the scale is
 * applied only when sizes are summed or positions set.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/text/glyph_page.h"
#include "engine/render/text/rich_text.h"

namespace engine {
namespace {

/// Bold letters grow by this share of an em on every side.
constexpr float BOLD_GROWTH = 0.018f;
// With the bold growth this makes 0.168 em, still within the 13 / 64 = 0.203 em that a distance
// field reaches beyond its letter.
constexpr float WIDEST_OUTLINE = 0.15f;
constexpr int FITTING_STEPS = 10;
/// A text measured and then set in a box of just that width must not wrap.
constexpr float WIDTH_TOLERANCE = 1.0001f;

struct TextLine {
  std::size_t first = 0;
  // One past the last letter, counting the spaces or line feed that end the line.
  std::size_t end = 0;
  /// Without the spaces at its end.
  float width = 0;
  float size = 0;
};

/// Letters broken into lines at one scale.
struct Paragraphs {
  std::vector<TextLine> lines;
  Vec2 size{0};
  bool splitsAWord = false;
};

bool IsSpace(char32_t code) { return code <= U' '; }

// A line may break after a space, after a hyphen, or on either side of a character from 0x2e80 on.
// Except after a space, closing punctuation is never sent to the start of a line.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t FIRST_CHINESE = 0x2e80;
  constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）》」』”…,.!?:;)";
  if (IsSpace(before)) return true;
  return (before >= FIRST_CHINESE || after >= FIRST_CHINESE || before == U'-') &&
         NEVER_FIRST.find(after) == std::u32string_view::npos;
}

float Advance(const Letter& letter) {
  const float advance = Font::Measure(letter.font, letter.code).advance;
  // Bold adds its growth on both sides: an advance of 0.6 em at size 10 becomes 6.36. Letters with
  // no advance stay at 0.
  return (advance + (letter.isBold && advance > 0 ? BOLD_GROWTH * 2 : 0)) * letter.size;
}

// Takes letters until one would cross the width, then falls back to the last allowed break, or
// splits the word if there was none. At least one letter is taken, however narrow the box, or the
// loop in Break would never end.
TextLine TakeLine(const std::vector<Letter>& letters, std::size_t first, float maxWidth, bool& splitsAWord) {
  TextLine line{first, first};
  TextLine atLastBreak = line;
  for (float pen = 0; line.end < letters.size();) {
    const Letter& letter = letters[line.end];
    // Spaces are not tested against the width, so they may hang over the edge instead of starting
    // the next line.
    if (!IsSpace(letter.code) && line.end > first) {
      // Saved before this letter is added, so width and size are those of a line that ends here.
      if (MayBreakBetween(letters[line.end - 1].code, letter.code)) atLastBreak = line;
      if (pen + Advance(letter) > maxWidth * WIDTH_TOLERANCE) {
        if (atLastBreak.end > first) return atLastBreak;
        splitsAWord = true;
        break;
      }
    }
    pen += Advance(letter);
    if (!IsSpace(letter.code)) line.width = pen;
    line.size = std::max(line.size, letter.size);
    ++line.end;
    if (letter.code == U'\n') break;
  }
  return line;
}

/// The lines' measures are those at full size; the whole's is scaled.
Paragraphs Break(const std::vector<Letter>& letters, const TextStyle& style, const Rect& box, float scale) {
  // Dividing here spares measuring the letters again: a box 100 wide at scale 0.5 holds 200 of
  // full-size text.
  const float maxWidth = style.wrap && box.Width() > 0 ? box.Width() / scale : ENDLESS;
  Paragraphs text;
  for (std::size_t first = 0; first < letters.size(); first = text.lines.back().end) {
    const TextLine& line = text.lines.emplace_back(TakeLine(letters, first, maxWidth, text.splitsAWord));
    // Nothing follows the last line, so the line spacing does not count for it.
    const float spacing = line.end < letters.size() ? style.lineSpacing : 1;
    text.size = {std::max(text.size.x, line.width * scale),
                 text.size.y + line.size * Font::LINE_HEIGHT * spacing * scale};
  }
  return text;
}

float FittingScale(const std::vector<Letter>& letters, const TextStyle& style, const Rect& box) {
  const auto fits = [&](float scale) {
    const Paragraphs text = Break(letters, style, box, scale);
    const Vec2 room = box.Size() * WIDTH_TOLERANCE;
    // A side of 0 sets no limit. A split word counts as not fitting, so text shrinks before its
    // words are broken.
    return !text.splitsAWord && (room.x <= 0 || text.size.x <= room.x) && (room.y <= 0 || text.size.y <= room.y);
  };
  if (style.minFontSize <= 0 || style.minFontSize >= style.fontSize || fits(1)) return 1;
  // Halves the range ten times: from 0.5 to 1 that leaves an error below 0.0005. `small` moves
  // only to scales that fit; if none does, it stays at the minimum and the text overflows.
  float small = style.minFontSize / style.fontSize, large = 1;
  for (int step = 0; step < FITTING_STEPS; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

/// The share of the spare room that goes before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // A value of 1 gives a half, which centres the text, so the enumerators' numbers matter.
  return static_cast<float>(alignment) / 2;
}

Material TextMaterial() {
  Material material = Material::WithShader("Text");
  // The bytes cover 13 pixels to each side of the edge, so their whole range stands for 26 / 64,
  // about 0.41 em.
  material.SetFloat("_EmsPerValue", 2.0f * Font::SPREAD / Font::PIXELS_PER_EM);
  material.SetFloat("_EmsPerPage", static_cast<float>(GlyphPage::SIDE) / Font::PIXELS_PER_EM);
  return material;
}

/// Draws the letter fatter by `growth` ems, on no more of its quad than that takes.
void DrawLetter(DrawList& list, Typeface font, const TextMesh::Character& character, float growth,
                std::optional<Color> outline, Color tint) {
  constexpr float SMOOTHING_ROOM = 0.06f;
  static const Material material = TextMaterial();
  const Vec2 size = Font::Measure(font, character.code).box.Size();
  // Spaces leave before Find, and so take no room on a page.
  if (size.x <= 0) return;
  if (character.isBold) growth += BOLD_GROWTH;
  // A plain letter needs only the smoothing room, so 0.203 - 0.06 = 0.143 em is cut from each
  // side, as a share of the box. The floor of 0 keeps the quad from reaching into neighbouring
  // letters on the page.
  const Vec2 inset =
      std::max(static_cast<float>(Font::SPREAD) / Font::PIXELS_PER_EM - growth - SMOOTHING_ROOM, 0.0f) / size;
  const GlyphPage::Place& place = GlyphPage::Find(font, character.code);
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = character.vertices;

  std::array<Vertex, 4> quad = RectangleQuad({inset, 1.0f - inset}, {}, WHITE);
  for (std::size_t i = 0; i < quad.size(); ++i) {
    const Vec2 share = quad[i].position;
    // An outline takes its alpha from the letter's vertex too, so both fade together.
    const Color own = character.vertices[i].color;
    // Blending between the four corners keeps the shape of a letter whose vertices have been moved
    // or twisted.
    quad[i] = {glm::mix(glm::mix(bottomLeft.position, bottomRight.position, share.x),
                        glm::mix(topLeft.position, topRight.position, share.x), share.y),
               place.uv.min + place.uv.Size() * share, (outline ? outline->WithAlpha(outline->a * own.a) : own) * tint};
  }
  list.AddQuads(quad, {.texture = place.page, .material = &material, .parameter = growth});
}

}  // namespace

void TextStyle::Describe(Fields<TextStyle>& fields) {
  fields.Optional("font", &TextStyle::font);
  fields.Optional("fontSize", &TextStyle::fontSize);
  fields.Optional("minFontSize", &TextStyle::minFontSize);
  fields.Optional("align", &TextStyle::align);
  fields.Optional("verticalAlign", &TextStyle::verticalAlign);
  fields.Optional("wrap", &TextStyle::wrap);
  fields.Optional("richText", &TextStyle::richText);
  fields.Optional("bold", &TextStyle::bold);
  fields.Optional("lineSpacing", &TextStyle::lineSpacing);
  fields.Optional("outline", &TextStyle::outline);
  fields.Optional("outlineColor", &TextStyle::outlineColor);
}

TextMesh TextMesh::Layout(std::string_view text, const TextStyle& style, const Rect& box, Color color) {
  const std::vector<Letter> letters =
      ReadLetters(text, {0, style.fontSize, color, style.bold, style.font}, style.richText);
  const float scale = FittingScale(letters, style, box);
  const Paragraphs paragraphs = Break(letters, style, box, scale);
  const auto leftOf = [&](float width) { return box.min.x + (box.Width() - width) * ShareBefore(style.align); };
  float top = box.max.y - (box.Height() - paragraphs.size.y) * ShareBefore(style.verticalAlign);

  TextMesh mesh{.bounds = Rect::FromSize({leftOf(paragraphs.size.x), top - paragraphs.size.y}, paragraphs.size),
                .lineCount = static_cast<int>(paragraphs.lines.size()),
                .style = style};
  mesh.style.fontSize *= scale;
  for (const TextLine& line : paragraphs.lines) {
    Vec2 pen(leftOf(line.width * scale), top - line.size * scale * Font::ASCENT);
    for (const Letter& letter : std::span(letters).subspan(line.first, line.end - line.first)) {
      const Rect& glyph = Font::Measure(letter.font, letter.code).box;
      const float size = letter.size * scale;
      // Half of bold's extra advance goes before the letter, which keeps it centred in its wider
      // space.
      const Vec2 origin = pen + Vec2(letter.isBold ? BOLD_GROWTH * size : 0, 0);
      mesh.characters.push_back(
          {letter.code, letter.isBold, pen, Advance(letter) * scale,
           RectangleQuad({origin + glyph.min * size, origin + glyph.max * size}, {}, letter.color)});
      pen.x += mesh.characters.back().advance;
    }
    top -= line.size * scale * Font::LINE_HEIGHT * style.lineSpacing;
  }
  return mesh;
}

void TextMesh::Draw(DrawList& list, Color tint) const {
  // All outlines go first, so that none covers a neighbouring letter.
  if (style.outline > 0) {
    const float growth = std::min(style.outline, WIDEST_OUTLINE);
    for (const Character& character : characters)
      DrawLetter(list, style.font, character, growth, style.outlineColor, tint);
  }
  for (const Character& character : characters) DrawLetter(list, style.font, character, 0, std::nullopt, tint);
}

}  // namespace engine
