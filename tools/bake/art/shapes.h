#pragma once

#include "bake/art/element.h"
#include "bake/art/geometry.h"

namespace bake {

/// The area that an element covers.
struct Shape {
  Contours area;
  /// A disc's radius, a strip's width: how deep its shade is goes by this.
  float thickness = 0;

  void Add(const Shape& other);
};

/// Reads a shape element in its own coordinates. With a `strokeWidth` it is the area of its line.
Shape ReadShape(const Element& element, float strokeWidth);

}  // namespace bake
