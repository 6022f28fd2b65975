#pragma once

#include <vector>

#include "bake/art/figure.h"

namespace bake {

/// The painting attributes that pass from an element to what it holds.
struct Style {
  std::vector<Rgba> fill;
  std::optional<Rgba> stroke;
  /// In the element's own coordinates.
  std::optional<float> strokeWidth;
  /// In the root's coordinates.
  float line = 6;
  float shade = 1;
  float light = 1;
  bool flat = false;

  /// Takes in what the element sets. `scale` is that of the coordinates that the element stands in.
  void Apply(const Element& element, const Palette& palette, float scale);
  /// What a shape's markings start from.
  Style ForMarkings() const { return {.line = line, .flat = true}; }

  /// The width of the plain line that this style draws, or 0 if it fills.
  float PlainLineWidth() const;
  /// The paint for a shape whose own coordinates have this scale.
  Body MakeBody(const Element& element, float scale) const;
};

/// Reads the attributes that act on an element as a whole.
void ReadEffects(const Element& element, const Palette& palette, float scale, Figure& figure);

}  // namespace bake
