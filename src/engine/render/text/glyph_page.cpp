/*
 * Rasterizes a letter when it is first asked for, and remembers its place for later calls. New
 * fields go to the last page only, and a page that has changed is uploaded whole when it is next
 * bound.
 */
#include "engine/render/text/glyph_page.h"

#include <list>
#include <map>
#include <unordered_map>

#include <GLES3/gl3.h>

namespace engine {

const GlyphPage::Place& GlyphPage::Find(Typeface typeface, char32_t code) {
  // A list, because places point to their pages, which must not move when another is added.
  static std::list<GlyphPage> pages(1);
  static std::map<Typeface, std::unordered_map<char32_t, Place>> placed;
  auto& places = placed[typeface];
  if (const auto known = places.find(code); known != places.end()) return known->second;

  const Font::DistanceField field = Font::Rasterize(typeface, code);
  std::optional<Place> place = pages.back().Add(field);
  if (!place) place = pages.emplace_back().Add(field);
  return places[code] = place.value();
}

std::optional<GlyphPage::Place> GlyphPage::Add(const Font::DistanceField& field) {
  if (m_pen.x + field.width > SIDE) m_pen = {0, m_pen.y + std::exchange(m_rowHeight, 0)};
  if (m_pen.y + field.height > SIDE) return {};

  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    // Fields come top row first but are stored bottom row first: row 0 of a field 40 high lands 39
    // rows above the pen.
    std::copy_n(field.bytes.begin() + row * field.width, field.width,
                m_bytes.begin() + (m_pen.y + field.height - 1 - row) * SIDE + m_pen.x);
  }
  const Rect uv = Rect::FromSize(Vec2(m_pen) / Size(), Vec2(field.width, field.height) / Size());
  m_pen.x += field.width;
  m_rowHeight = std::max(m_rowHeight, field.height);
  m_isStale = true;
  return Place{this, uv};
}

void GlyphPage::Bind() const {
  BindOrAllocate(GL_R8);
  if (std::exchange(m_isStale, false)) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SIDE, SIDE, GL_RED, GL_UNSIGNED_BYTE, m_bytes.data());
  }
}

}  // namespace engine
