#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/art/palette.h"
#include "bake/art/shapes.h"

namespace bake {

enum class Fade { None, Radial, Down, Up };

/// A shape and how it is painted.
struct Body {
  Shape shape;
  Contours bites;
  /// From top to bottom.
  std::vector<Rgba> fill;
  Rgba lineColor{};
  float lineWidth = 0;
  /// Multiples of what the painting rule gives.
  float shade = 0;
  float light = 0;
};

/// A drawing as the painter takes it: every copy made, every colour looked up, all in the root's coordinates.
struct Figure {
  std::optional<Body> body;
  /// A body's markings, or a group's members.
  std::vector<Figure> children;
  /// Empty outside all parts.
  std::string part;
  bool hidden = false;
  float opacity = 1;
  float blur = 0;
  /// Where the picture's frame cuts it at the left or right, it goes on beyond and is blurred so, rather than fading
  /// at the frame.
  bool isBlurredBeyond = false;
  Fade fade = Fade::None;
  float rimWidth = 0;
  Rgba rimColor{};
};

}  // namespace bake
