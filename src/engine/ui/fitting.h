#pragma once

#include "engine/base/math.h"

namespace engine {

/// The largest rectangle of the same shape as `size` that fits in `area`, aligned within it from 0 to 1.
inline Rect FitInside(const Rect& area, Vec2 size, Vec2 alignment) {
  if (size.x <= 0 || size.y <= 0) return area;
  const Vec2 fitted = size * std::min(area.Width() / size.x, area.Height() / size.y);
  return Rect::FromSize(area.min + (area.Size() - fitted) * alignment, fitted);
}

}  // namespace engine
