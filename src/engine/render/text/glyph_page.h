#pragma once

#include <optional>
#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture that fills up, row by row, with the distance fields of the letters drawn so far.
class GlyphPage final : public Texture {
 public:
  static constexpr int SIDE = 1024;

  struct Place {
    const GlyphPage* page;
    Rect uv;
  };

  /// Where a letter lies; it is put there when first asked for.
  static const Place& Find(Typeface typeface, char32_t code);

  GlyphPage() : Texture(SIDE, SIDE), m_bytes(std::size_t{SIDE} * SIDE) {}

  void Bind() const override;

 private:
  /// None when the page is full.
  std::optional<Place> Add(const Font::DistanceField& field);

  std::vector<std::uint8_t> m_bytes;
  glm::ivec2 m_pen{0};
  int m_rowHeight = 0;
  mutable bool m_isStale = true;
};

}  // namespace engine
