#pragma once

#include "world/common.h"

namespace world {

/// The point on the ground beneath or above this one.
inline Vec3 Flattened(Vec3 point) { return {point.x, 0, point.z}; }

}  // namespace world
