/*
 * Finds which parts of a painted picture need drawing, and how cheaply. One group trims:
 * RunCorners collects the visible runs with a pixel to spare, from which VisiblePixels takes a box
 * and TightOutline a convex polygon. The other looks for regularity: rows or rectangles that are
 * fully opaque, and pictures whose colour changes only from top to bottom. Nothing here changes
 * the image passed in, and where nothing suitable is found the result is empty or a plain
 * fallback.
 */
#include "bake/art/cutout.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr std::size_t MAX_OUTLINE_POINTS = 8;
/// A further triangle has to save this share of the picture's area.
constexpr float WORTHWHILE_SAVING = 0.01f;

/// The corners of each row's visible run, a pixel wider on every side.
std::vector<Point> RunCorners(const Image& image) {
  std::vector<Point> corners;
  const Point size(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    int left = 0;
    int right = image.width;
    while (left < right && image.At(left, y) == 0) ++left;
    while (left < right && image.At(right - 1, y) == 0) --right;
    if (left == right) continue;
    for (const Point& corner :
         {Point(left - 1, y - 1), Point(right + 1, y - 1), Point(left - 1, y + 2), Point(right + 1, y + 2)}) {
      // A run over columns 3 to 7 of row 5 gives x from 2 to 9 and y from 4 to 7, the pixel's far
      // side included. At the picture's border the spare pixel is cut off.
      corners.push_back(glm::clamp(corner, Point(0), size));
    }
  }
  return corners;
}

/// What lies on the inner side of the hull's edge from `a` to `b`.
std::vector<Point> Clipped(const std::vector<Point>& polygon, Point a, Point b) {
  constexpr float ON_THE_LINE = 0.01f;
  const auto side = [&](Point point) {
    const float distance = Cross(glm::normalize(b - a), point - a);
    // Points this close count as on the line, so cutting again along an edge already cut adds no
    // sliver or near-duplicate corner.
    return std::abs(distance) < ON_THE_LINE ? 0 : distance;
  };
  std::vector<Point> kept;
  Point from = polygon.back();
  for (const Point& to : polygon) {
    // The edge crosses the line where the distance falls to zero: with 3 inside and 1 outside,
    // three quarters of the way along.
    if (side(from) * side(to) < 0) kept.push_back(glm::mix(from, to, side(from) / (side(from) - side(to))));
    if (side(to) >= 0) kept.push_back(to);
    from = to;
  }
  return kept;
}

}  // namespace

Box VisiblePixels(const Image& image) {
  const Box box = BoundsOf({{RunCorners(image)}});
  // A blank picture still gets one pixel, so that a crop is never of size zero.
  return box.IsEmpty() ? Box{Point(0), Point(1)} : box;
}

Image Cropped(const Image& image, const Box& pixels) {
  const glm::ivec2 start(pixels.min);
  const glm::ivec2 size(pixels.Size());
  Image cropped(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) cropped.At(x, y) = image.At(start.x + x, start.y + y);
  }
  return cropped;
}

std::vector<Point> TightOutline(const Image& image) {
  const std::vector<Point> hull = ConvexHull(RunCorners(image));
  std::vector<Point> outline{{0, 0}, {image.width, 0}, {image.width, image.height}, {0, image.height}};
  // For a picture of 200 by 100 a cut has to save 200 square pixels. As every accepted cut saves
  // that much, the loop ends; a blank picture has no hull edges and keeps its rectangle.
  const float worthwhile = SignedArea(outline) * WORTHWHILE_SAVING;
  // Starting from the rectangle, cut along whichever edge of the hull takes most away.
  while (true) {
    std::vector<Point> best = outline;
    for (std::size_t i = 0; i < hull.size(); ++i) {
      std::vector<Point> cut = Clipped(outline, hull[i], hull[(i + 1) % hull.size()]);
      // Cuts that would leave too many corners are passed over, but others may still be taken in
      // the same round.
      if (cut.size() <= MAX_OUTLINE_POINTS && SignedArea(cut) < SignedArea(best)) best = std::move(cut);
    }
    if (SignedArea(outline) - SignedArea(best) < worthwhile) return outline;
    outline = std::move(best);
  }
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> EvenRows(const Image& image) {
  constexpr int STEP = 1;
  if (image.width == 0 || image.height == 0) return std::nullopt;
  const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); };
  const std::uint32_t top = image.At(0, 0), bottom = image.At(0, image.height - 1);
  // A blank picture is drawn as nothing anyway.
  if ((top | bottom) >> 24 == 0) return std::nullopt;
  for (int y = 0; y < image.height; ++y) {
    const float along = image.height > 1 ? static_cast<float>(y) / static_cast<float>(image.height - 1) : 0;
    for (int x = 0; x < image.width; ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        const float even =
            std::lerp(static_cast<float>(channel(top, shift)), static_cast<float>(channel(bottom, shift)), along);
        // Half a step more than STEP allows for the exact value lying between two whole ones. Over
        // 5 rows from 100 to 200, the second should be 125, and 124 to 126 pass.
        if (std::abs(static_cast<float>(channel(image.At(x, y), shift)) - even) > STEP + 0.5f) return std::nullopt;
      }
    }
  }
  return std::pair(top, bottom);
}

std::optional<std::pair<int, int>> OpaqueRows(const Image& image) {
  std::optional<std::pair<int, int>> longest;
  // Goes one row past the end, which counts as not opaque and so closes a run that reaches the
  // bottom. With rows 2 to 5 of 6 opaque, row 6 yields the pair 2 and 5, both included.
  for (int y = 0, first = 0; y <= image.height; ++y) {
    bool isOpaque = y < image.height;
    for (int x = 0; isOpaque && x < image.width; ++x) isOpaque = image.At(x, y) >> 24 == 0xff;
    if (isOpaque) continue;
    if (y > first && (!longest || y - first > longest->second - longest->first + 1)) longest = std::pair(first, y - 1);
    first = y + 1;
  }
  return longest;
}

std::vector<Box> OpaqueAreas(const Image& image, std::size_t most, int least) {
  std::vector<char> isOpaque(image.pixels.size());
  std::ranges::transform(image.pixels, isOpaque.begin(), [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
  std::vector<Box> areas;
  // The extra column stays at height 0, so at the end of each row it empties the stack of
  // everything that has a height.
  std::vector<int> heights(image.width + 1), rising;
  while (areas.size() < most) {
    // Each row in turn, with how far the opaque pixels reach up from it in each column: the largest rectangle standing
    // on the row spans the columns either side of one that are no lower than it.
    Box best;
    int bestArea = 0;
    std::ranges::fill(heights, 0);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        heights[x] = isOpaque[static_cast<std::size_t>(y) * image.width + x] ? heights[x] + 1 : 0;
      }
      rising.clear();
      for (int x = 0; x <= image.width; ++x) {
        // The stack holds columns of rising height, and one is measured when a lower or equal one
        // ends it. For heights 2 3 3 1, the second column gives 3 x 1; the third reaches back over
        // it and gives 3 x 2 = 6 when the 1 arrives. An equal height may thus end a column early,
        // since the later one covers the full width.
        while (!rising.empty() && heights[rising.back()] >= heights[x]) {
          const int height = heights[rising.back()];
          rising.pop_back();
          const int left = rising.empty() ? 0 : rising.back() + 1;
          if (height >= least && x - left >= least && height * (x - left) > bestArea) {
            bestArea = height * (x - left);
            best = {Point(left, y + 1 - height), Point(x, y + 1)};
          }
        }
        rising.push_back(x);
      }
    }
    if (bestArea == 0) break;
    // Clearing the area taken keeps the next one from overlapping it.
    for (int y = static_cast<int>(best.min.y); y < static_cast<int>(best.max.y); ++y) {
      for (int x = static_cast<int>(best.min.x); x < static_cast<int>(best.max.x); ++x) {
        isOpaque[static_cast<std::size_t>(y) * image.width + x] = 0;
      }
    }
    areas.push_back(best);
  }
  return areas;
}

std::optional<std::vector<std::pair<int, std::uint32_t>>> EvenStretchesOfRows(const Image& image,
                                                                              std::size_t mostRows) {
  constexpr int STEP = 1;
  if (image.width == 0 || image.height < 2) return std::nullopt;
  const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xff); };
  std::vector<std::uint32_t> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    rows[y] = image.At(0, y);
    for (int x = 1; x < image.width; ++x) {
      for (const int shift : {0, 8, 16, 24}) {
        if (std::abs(channel(image.At(x, y), shift) - channel(rows[y], shift)) > STEP) return std::nullopt;
      }
    }
  }
  if (std::ranges::all_of(rows, [](std::uint32_t row) { return row >> 24 == 0; })) return std::nullopt;
  // Whether the rows between these two follow the line between their colours.
  const auto isEven = [&](int from, int to) {
    for (int y = from + 1; y < to; ++y) {
      const float along = static_cast<float>(y - from) / static_cast<float>(to - from);
      for (const int shift : {0, 8, 16, 24}) {
        const float even = std::lerp(static_cast<float>(channel(rows[from], shift)),
                                     static_cast<float>(channel(rows[to], shift)), along);
        if (std::abs(static_cast<float>(channel(rows[y], shift)) - even) > STEP) return false;
      }
    }
    return true;
  };
  std::vector<std::pair<int, std::uint32_t>> stops{{0, rows[0]}};
  // Stretches each segment as far as it stays even, and starts the next on its last row. Rows of
  // 0, 10, 20, 20 run evenly to row 2; reaching row 3 would want 6.7 in row 1, so the stops are 0,
  // 2 and 3. Adjoining rows have nothing between them, so every step advances.
  for (int from = 0; from + 1 < image.height;) {
    int to = from + 1;
    while (to + 1 < image.height && isEven(from, to + 1)) ++to;
    stops.emplace_back(to, rows[to]);
    // Gives up as soon as there are too many stops, without going through the remaining rows.
    if (stops.size() > mostRows) return std::nullopt;
    from = to;
  }
  return stops;
}

}  // namespace bake
