#pragma once

#include <optional>
#include <string>

#include "bake/art/figure.h"
#include "bake/art/image.h"

namespace bake {

class Canvas;

/// Paints figures by the game's one rule: light at the top, a crescent of shade on the lower right, a coloured line.
class Painter {
 public:
  /// Paints only one part, or without it the assembled figure.
  explicit Painter(std::optional<std::string> part) : m_part(std::move(part)) {}

  /// Round all that Paint would touch.
  Box Bounds(const Figure& figure) const;
  /// Paints what lies in `window` onto the whole image. With `wraps`, what leaves at one edge comes in at the other.
  void Paint(const Figure& figure, const Box& window, bool wraps, Image& image) const;

 private:
  bool Skips(const Figure& figure) const;
  bool Owns(const Figure& figure) const { return !m_part || figure.part == *m_part; }

  void PaintFigure(Canvas& canvas, const Figure& figure) const;
  void PaintRim(Canvas& canvas, const Figure& figure, float width) const;
  void PaintBody(Canvas& canvas, const Figure& figure) const;

  std::optional<std::string> m_part;
};

}  // namespace bake
