#pragma once

#include <string_view>

#include "bake/art/geometry.h"

namespace bake {

/// Reads a path's `d`. Throws std::invalid_argument.
Contours ParsePath(std::string_view text);

/// Reads a list such as "translate(4 0) rotate(30)". Throws std::invalid_argument.
glm::mat3 ParseTransform(std::string_view text);

glm::mat3 Translation(Point offset);
glm::mat3 Rotation(float degrees);
glm::mat3 Scaling(Point factors);

}  // namespace bake
