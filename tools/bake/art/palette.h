#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

#include "bake/art/element.h"

namespace bake {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Rgba = glm::vec4;

/// The three colours that the painting rule leans every other towards.
constexpr Rgba SUNLIGHT = Rgba(0xff, 0xfb, 0xe6, 0xff) / 255.0f;
constexpr Rgba SHADE = Rgba(0x5b, 0x2d, 0x86, 0xff) / 255.0f;
constexpr Rgba INK = Rgba(0x3a, 0x1f, 0x4d, 0xff) / 255.0f;

/// Keeps the alpha of `color`.
Rgba Towards(Rgba color, Rgba target, float share);

/// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> ParseHexColor(std::string_view text);

/// Named colours. A name may be defined by another, and follows it when that one is replaced.
struct Palette {
  /// From the folders' files.
  Attributes shared;
  /// From the drawing and its bases; these win.
  Attributes own;

  /// Reads a colour such as "fur+30", blaming `where` if it is none.
  Rgba Resolve(std::string_view color, const Attribute& where, int depth = 0) const;

  /// Sets the colours of a list such as "petal:pink; eye:fur-20", whose values are read in `outer`.
  void Recolor(const Attribute& list, const Palette& outer);
};

}  // namespace bake
