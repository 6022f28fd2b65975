#include "engine/render/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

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
    if (FT_Init_FreeType(&m_library) ||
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

/// How far the middle of a pixel lies from the edge that crosses it, outwards, for a pixel that the letter covers by
/// `share` and that lies on a straight edge across `gradient`, along which the cover falls.
float DistanceToEdge(Vec2 gradient, float share) {
  Vec2 slope = glm::abs(gradient);
  if (slope.x == 0 || slope.y == 0) return 0.5f - share;
  slope = glm::normalize(slope);
  if (slope.x < slope.y) std::swap(slope.x, slope.y);
  // The edge cuts a corner off the pixel, crosses it, or leaves a corner out.
  const float corner = 0.5f * slope.y / slope.x;
  if (share < corner) return 0.5f * (slope.x + slope.y) - std::sqrt(2 * slope.x * slope.y * share);
  if (share < 1 - corner) return (0.5f - share) * slope.x;
  return -0.5f * (slope.x + slope.y) + std::sqrt(2 * slope.x * slope.y * (1 - share));
}

/// The distance field of a letter's smooth bitmap, SPREAD pixels larger on each side: the distance from the middle of
/// each pixel to the nearest point of the letter's edge, taken from where the edge crosses the partly covered pixels
/// and carried to the others by their neighbours in two sweeps.
Font::DistanceField FieldOf(const FT_Bitmap& bitmap) {
  constexpr int ROOM = Font::SPREAD;
  const int width = static_cast<int>(bitmap.width) + 2 * ROOM, height = static_cast<int>(bitmap.rows) + 2 * ROOM;
  const auto index = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
  std::vector<float> cover(static_cast<std::size_t>(width * height), 0);
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
      cover[index(x + ROOM, y + ROOM)] = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
    }
  }
  const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : cover[index(x, y)]; };

  // The nearest point of the edge found so far, for each pixel.
  constexpr Vec2 NONE(ENDLESS);
  std::vector<Vec2> nearest(cover.size(), NONE);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float share = at(x, y);
      const Vec2 middle(x, y);
      const bool isInside = share >= 1;
      if (share > 0 && share < 1) {
        const Vec2 gradient(at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                                2 * at(x - 1, y) - at(x - 1, y + 1),
                            at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                                2 * at(x, y - 1) - at(x + 1, y - 1));
        const float length = glm::length(gradient);
        // The cover rises along the gradient, so the edge lies that way from a pixel mostly outside.
        nearest[index(x, y)] = middle + (length > 0 ? gradient / length : Vec2(0)) * DistanceToEdge(gradient, share);
        continue;
      }
      // A sharp edge between a covered pixel and an empty one lies half way.
      for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
        const float next = at(x + step.x, y + step.y);
        if (isInside ? next <= 0 : next >= 1) {
          const Vec2 candidate = middle + Vec2(step) * 0.5f;
          if (glm::distance(middle, candidate) < glm::distance(middle, nearest[index(x, y)])) {
            nearest[index(x, y)] = candidate;
          }
        }
      }
    }
  }

  const auto take = [&](int x, int y, int fromX, int fromY) {
    if (fromX < 0 || fromY < 0 || fromX >= width || fromY >= height) return;
    const Vec2 candidate = nearest[index(fromX, fromY)];
    Vec2& own = nearest[index(x, y)];
    if (glm::distance(Vec2(x, y), candidate) < glm::distance(Vec2(x, y), own)) own = candidate;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const auto [dx, dy] : {std::pair(-1, 0), std::pair(-1, -1), std::pair(0, -1), std::pair(1, -1)}) {
        take(x, y, x + dx, y + dy);
      }
    }
    for (int x = width - 1; x >= 0; --x) take(x, y, x + 1, y);
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      for (const auto [dx, dy] : {std::pair(1, 0), std::pair(1, 1), std::pair(0, 1), std::pair(-1, 1)}) {
        take(x, y, x + dx, y + dy);
      }
    }
    for (int x = 0; x < width; ++x) take(x, y, x - 1, y);
  }

  Font::DistanceField field{width, height};
  field.bytes.resize(cover.size());
  for (std::size_t i = 0; i < cover.size(); ++i) {
    const std::size_t row = i / width;
    const Vec2 middle(static_cast<float>(i % width), static_cast<float>(row));
    const float distance = nearest[i] == NONE ? ENDLESS : glm::distance(middle, nearest[i]);
    const float inward = cover[i] > 0.5f ? distance : -distance;
    field.bytes[i] = static_cast<std::uint8_t>(std::clamp(std::round(128 + 128 * inward / ROOM), 0.0f, 255.0f));
  }
  return field;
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
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};
  return FieldOf(slot->bitmap);
}

}  // namespace engine
