#include "engine/render/text/font.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/assets/assets.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float UNITS_PER_EM = 64.0f * Font::PIXELS_PER_EM;

/// A font file, open at the one size that is used. One that lies on the disk is read only as far as its letters need:
/// the Chinese one is five megabytes.
class Face {
 public:
  explicit Face(const std::string& path) {
    const std::optional<std::filesystem::path> file = Assets::FileOf(path);
    if (!file) m_file = Assets::Read(path);
    const FT_Int spread = Font::SPREAD;
    if (FT_Init_FreeType(&m_library) || FT_Property_Set(m_library, "bsdf", "spread", &spread) ||
        (file ? FT_New_Face(m_library, file->c_str(), 0, &m_face)
              : FT_New_Memory_Face(m_library, reinterpret_cast<const FT_Byte*>(m_file.data()), std::ssize(m_file), 0,
                                   &m_face)) ||
        FT_Set_Pixel_Sizes(m_face, 0, Font::PIXELS_PER_EM)) {
      throw std::runtime_error("Cannot read the font " + path);
    }
  }
  Face(const Face&) = delete;
  ~Face() { FT_Done_FreeType(m_library); }

  bool Has(char32_t code) const { return FT_Get_Char_Index(m_face, code) != 0; }

  FT_GlyphSlot Load(char32_t code) const {
    FT_Load_Char(m_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return m_face->glyph;
  }

 private:
  std::string m_file;
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
};

const Face& Open(const std::string& path) {
  static std::map<std::string, Face> faces;
  return faces.try_emplace(path, path).first->second;
}

FT_GlyphSlot Load(Typeface typeface, char32_t code) {
  if (typeface && Open(typeface.Path()).Has(code)) return Open(typeface.Path()).Load(code);
  const Face& latin = Open("fonts/Quicksand-Bold.ttf");
  return latin.Has(code) ? latin.Load(code) : Open("fonts/wqy-microhei.ttc").Load(code);
}

}  // namespace

const Font::Glyph& Font::Measure(Typeface typeface, char32_t code) {
  static std::map<Typeface, std::unordered_map<char32_t, Glyph>> measured;
  auto& glyphs = measured[typeface];
  if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
  if (code == U'\t') return Measure(typeface, U' ');
  if (code < U' ') return glyphs[code];

  // Loading already tells where the bitmap will lie.
  const FT_GlyphSlot slot = Load(typeface, code);
  Glyph glyph{static_cast<float>(slot->advance.x) / UNITS_PER_EM};
  if (slot->outline.n_points > 0) {
    const Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    const Vec2 corner = Vec2(slot->bitmap_left, slot->bitmap_top) - Vec2(0, size.y);
    glyph.box = {(corner - Vec2(SPREAD)) / Vec2(PIXELS_PER_EM), (corner + size + Vec2(SPREAD)) / Vec2(PIXELS_PER_EM)};
  }
  return glyphs[code] = glyph;
}

Font::DistanceField Font::Rasterize(Typeface typeface, char32_t code) {
  // By way of a plain bitmap: that is many times quicker than from the outline, and overlapping contours do no harm.
  const FT_GlyphSlot slot = Load(typeface, code);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  DistanceField field{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    const std::uint8_t* bytes = bitmap.buffer + row * bitmap.pitch;
    field.bytes.insert(field.bytes.end(), bytes, bytes + field.width);
  }
  return field;
}

}  // namespace engine
