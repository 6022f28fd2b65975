/*
 * Turns a line of text into filled contours, centred on the anchor. FreeType hands each glyph's
 * outline to the callbacks piece by piece; the glyphs are set side by side in font units, and one
 * transform at the end brings the whole line to size and place.
 */
#include "bake/art/lettering.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "bake/art/svg_syntax.h"
#include "bake/driver/copies.h"

namespace bake {
namespace {

Point ToPoint(const FT_Vector* vector) { return {vector->x, vector->y}; }
Contours& ContoursOf(void* user) { return *static_cast<Contours*>(user); }

// Each callback extends the last contour, which the opening move has started; returning 0 tells
// FreeType to go on.
const FT_Outline_Funcs OUTLINE_READER{
    .move_to =
        [](const FT_Vector* to, void* user) {
          ContoursOf(user).push_back({{ToPoint(to)}, true});
          return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
          ContoursOf(user).back().points.push_back(ToPoint(to));
          return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          AddQuadratic(ContoursOf(user).back().points, ToPoint(control), ToPoint(to));
          return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          AddCubic(ContoursOf(user).back().points, ToPoint(first), ToPoint(second), ToPoint(to));
          return 0;
        },
};

}  // namespace

Contours Lettering(std::string_view text, Point anchor, float size) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  // Owned before the font is opened, so the throw below releases it too. Closing the library also
  // frees the face.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  if (FT_New_Face(library, LatinFontFile().c_str(), 0, &face) != 0)
    throw std::runtime_error("cannot read the Latin font");

  Contours line;
  float pen = 0;
  for (const unsigned char character : text) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) continue;
    Contours glyph;
    FT_Outline_Decompose(&face->glyph->outline, &OUTLINE_READER, &glyph);
    // Done glyph by glyph, so that a neighbour's contours are not taken into account when holes
    // are told from solids.
    glyph = AsArea(std::move(glyph));
    Transform(glyph, Translation({pen, 0}));
    line.insert(line.end(), glyph.begin(), glyph.end());
    pen += static_cast<float>(face->glyph->advance.x);
  }
  const float scale = size / static_cast<float>(face->units_per_EM);
  Transform(line, Translation(anchor) * Scaling({scale, -scale}) * Translation({-pen / 2, 0}));
  return line;
}

}  // namespace bake
