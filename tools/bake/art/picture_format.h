#pragma once

#include <optional>
#include <string>

#include "bake/art/art_library.h"
#include "bake/art/element.h"
#include "bake/art/figure.h"

namespace bake {

/// What a drawing's root says of how its figures become pictures.
class PictureFormat {
 public:
  explicit PictureFormat(const Element& root);

  void SetPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }
  /// Chooses the resolution at which the assembled figure fills a square of that many pixels.
  void FitTo(const Figure& figure, int size);

  /// Paints one part, or without it the assembled figure, and trims it.
  PaintedPicture Paint(const Figure& figure, const std::optional<std::string>& part, std::string name) const;

 private:
  /// From source coordinates to units from the pivot, y up.
  Point ToUnits(Point source) const { return (source - m_pivot) * Point(1, -1) / m_unit; }

  const Element& m_root;
  float m_unit;
  float m_pixelsPerUnit;
  Point m_pivot{};
  std::optional<Box> m_viewBox;
  /// Left, bottom, right and top, in source units.
  glm::vec4 m_borders{};
  bool m_repeats;
};

}  // namespace bake
