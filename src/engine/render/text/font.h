#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/typeface.h"

namespace engine {

/// Letters of a typeface, or else the game's own: a rounded Latin face, and behind it a Chinese one that is only read
/// when needed. Measures are in ems from the pen, y up.
class Font {
 public:
  static constexpr float ASCENT = 0.975f;
  static constexpr float LINE_HEIGHT = 1.25f;
  /// Distance fields have this many pixels to the em, and reach this many beyond the letter.
  static constexpr int PIXELS_PER_EM = 64;
  static constexpr int SPREAD = 13;

  struct Glyph {
    float advance = 0;
    /// What its distance field covers; of no size for a space.
    Rect box;
  };

  /// One byte a pixel, top row first: 128 on the letter's edge, more inside.
  struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
  };

  static const Glyph& Measure(Typeface typeface, char32_t code);
  static DistanceField Rasterize(Typeface typeface, char32_t code);
};

}  // namespace engine
