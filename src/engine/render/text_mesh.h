#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/render/typeface.h"
#include "engine/render/vertex.h"

namespace engine {

class DrawList;

enum class TextAlign { Left, Center, Right };
enum class TextBaseline { Top, Middle, Bottom };

/// How a text is set in its box. Lengths are in the box's units.
struct TextStyle {
  static void Describe(Fields<TextStyle>& fields);

  Typeface font;
  /// The height of the em: capitals are about 0.7 of it, and lines lie 1.25 of it apart.
  float fontSize = 1;
  /// Above 0, the text shrinks as far as this to fit its box.
  float minFontSize = 0;
  TextAlign align = TextAlign::Center;
  TextBaseline verticalAlign = TextBaseline::Middle;
  /// Breaks lines at the box's width (if it has one): at spaces, between Chinese characters, or else anywhere.
  bool wrap = true;
  /// Reads <b>, <color=#rrggbb or a name> and <size=n>; anything else in brackets is shown as written.
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1;
  /// The width of a line round the letters, as a share of the font size, up to 0.15.
  float outline = 0;
  Color outlineColor = BLACK;

  bool operator==(const TextStyle&) const = default;
};

/// A text laid out as quads, in Latin and Chinese. Laying out needs no OpenGL.
struct TextMesh {
  /// One character of the text less its tags; spaces and line breaks count too.
  struct Character {
    char32_t code = 0;
    bool isBold = false;
    /// Where the pen stood before and after it, on the baseline.
    Vec2 pen{0};
    float advance = 0;
    /// Bottom left, top left, top right, bottom right. Positions and colours may be edited.
    std::array<Vertex, 4> vertices;
  };

  /// Sets UTF-8 text in a box. One of no size is a point to align to. What does not fit overflows.
  static TextMesh Layout(std::string_view text, const TextStyle& style, const Rect& box, Color color);

  /// Adds it under the list's transform.
  void Draw(DrawList& list, Color tint = WHITE) const;

  std::vector<Character> characters;
  /// What the lines take up.
  Rect bounds;
  int lineCount = 0;
  /// As it was set, with the font size that fitted.
  TextStyle style;
};

}  // namespace engine
