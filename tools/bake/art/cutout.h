#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "bake/art/geometry.h"
#include "bake/art/image.h"

namespace bake {

/// The pixels that show and one more all round, for filtering; a small corner if nothing shows.
Box VisiblePixels(const Image& image);

Image Cropped(const Image& image, const Box& pixels);

/// A convex polygon of at most eight points, in pixels, that holds all that shows and as little else as it can.
std::vector<Point> TightOutline(const Image& image);

/// For a picture whose every row is of one colour, and whose rows change evenly from the top one to the bottom one,
/// to within a step of each channel: those two rows' colours. None for any other.
std::optional<std::pair<std::uint32_t, std::uint32_t>> EvenRows(const Image& image);
/// The longest run of rows that are opaque from side to side, as the first and the last of them from the top; none
/// where no row is.
std::optional<std::pair<int, int>> OpaqueRows(const Image& image);
/// The largest upright rectangles in which every pixel is opaque, each apart from those before it, largest first, in
/// pixels from the top left: at most `most` of them, none narrower or lower than `least` pixels.
std::vector<Box> OpaqueAreas(const Image& image, std::size_t most, int least);
/// For a picture whose every row is of one colour, and whose rows change evenly between a few of them, to within a
/// step of each channel: those rows, from the top one to the bottom one, with their colours. None for any other, or
/// where more than `mostRows` would be needed.
std::optional<std::vector<std::pair<int, std::uint32_t>>> EvenStretchesOfRows(const Image& image, std::size_t mostRows);

}  // namespace bake
