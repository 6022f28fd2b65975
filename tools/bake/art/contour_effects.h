#pragma once

#include <span>

#include "bake/art/geometry.h"

namespace bake {

/// A smooth curve through the contour's points.
Contour Smoothed(const Contour& contour);

/// Each corner is replaced by a curve that starts `reach` before it.
Contour Rounded(const Contour& contour, float reach);

/// Scallops of about `width` along the contour, bulging outwards by `height` times their width.
Contour Puffed(const Contour& contour, float width, float height);

/// The area that a round brush covers along the contour, its width passing evenly through `widths`.
Contours Tube(const Contour& contour, std::span<const float> widths);

}  // namespace bake
