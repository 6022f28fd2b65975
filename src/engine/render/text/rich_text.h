#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/typeface.h"

namespace engine {

/// A character with the look that the tags round it give it.
struct Letter {
  char32_t code = 0;
  float size = 1;
  Color color;
  bool isBold = false;
  Typeface font;
};

/// A colour of a <color=> tag: a name such as "red", "#rrggbb" or "#rrggbbaa"; none for anything else.
std::optional<Color> ParseColor(std::string_view text);

/// Decodes UTF-8, in which a damaged byte reads as U+FFFD, and with `hasTags` applies <b>, <color=> and <size=>.
std::vector<Letter> ReadLetters(std::string_view text, const Letter& plain, bool hasTags);

}  // namespace engine
