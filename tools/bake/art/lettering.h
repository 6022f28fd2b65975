#pragma once

#include <string_view>

#include "bake/art/geometry.h"

namespace bake {

/// The area of a line of ASCII text in the game's Latin font, with the middle of its baseline at `anchor`.
Contours Lettering(std::string_view text, Point anchor, float size);

}  // namespace bake
