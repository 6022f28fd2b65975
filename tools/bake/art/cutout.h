#pragma once

#include "bake/art/geometry.h"
#include "bake/art/image.h"

namespace bake {

/// The pixels that show and one more all round, for filtering; a small corner if nothing shows.
Box VisiblePixels(const Image& image);

Image Cropped(const Image& image, const Box& pixels);

/// A convex polygon of at most eight points, in pixels, that holds all that shows and as little else as it can.
std::vector<Point> TightOutline(const Image& image);

}  // namespace bake
