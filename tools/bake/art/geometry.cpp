/*
 * Flattens curves into points and settles which way outlines wind. Elsewhere an area is told from
 * a hole only by the sign of its contour, so AsArea sets that sign and Transform restores it after
 * a mirroring. With y pointing down, a positive area runs clockwise on screen.
 */
#include "bake/art/geometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

// Counts the edges to the right of the point: an odd number means inside. The polygon must not be
// empty.
bool Contains(const std::vector<Point>& polygon, Point point) {
  bool inside = false;
  Point from = polygon.back();
  for (const Point& to : polygon) {
    // Strict on one end only, so a corner shared by two edges is not counted twice, and a level
    // edge, which would divide by zero below, is skipped.
    const bool crossesLevel = (from.y > point.y) != (to.y > point.y);
    if (crossesLevel && point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside;
}

}  // namespace

Box Box::Within(const Box& other) const {
  const Box shared{glm::max(min, other.min), glm::min(max, other.max)};
  return shared.IsEmpty() ? Box{} : shared;
}

float SignedArea(std::span<const Point> polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return twice / 2;
}

Box BoundsOf(const Contours& contours) {
  Box box;
  for (const Contour& contour : contours) {
    for (const Point& point : contour.points) box = box.United({point, point});
  }
  return box;
}

std::vector<Point> ConvexHull(std::vector<Point> points) {
  std::ranges::sort(points, [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  std::vector<Point> hull;
  for (int half = 0; half < 2 && !points.empty(); ++half) {
    const std::size_t start = hull.size();
    for (const Point& point : points) {
      // Drops the last point while it makes no positive turn, which also removes points in the
      // middle of a straight side.
      while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of this half is the first of the other.
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

void AddCubic(std::vector<Point>& points, Point control1, Point control2, Point end) {
  const Point start = points.back();
  const float length =
      glm::distance(start, control1) + glm::distance(control1, control2) + glm::distance(control2, end);
  // A length of 100 gives 16 segments; below 25 it stays at 8.
  const int segments = std::clamp(static_cast<int>(1.6f * std::sqrt(length)), 8, 96);
  for (int i = 1; i < segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float s = 1 - t;
    points.push_back(s * s * s * start + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * end);
  }
  points.push_back(end);
}

void AddQuadratic(std::vector<Point>& points, Point control, Point end) {
  AddCubic(points, glm::mix(points.back(), control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
}

// A multiple of four puts points exactly at the top, right, bottom and left. A radius of 100 gives
// 4 * 22 = 88.
int CircleSegments(float radius) { return 4 * std::clamp(static_cast<int>(2.2f * std::sqrt(radius)), 5, 96); }

Contour Ellipse(Point center, Point radii) {
  const int segments = CircleSegments(std::max(radii.x, radii.y));
  Contour contour{.closed = true};
  for (int i = 0; i < segments; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    contour.points.push_back(center + radii * Point(std::sin(angle), -std::cos(angle)));
  }
  return contour;
}

Contours AsArea(Contours contours) {
  for (Contour& contour : contours) {
    const auto depth = std::ranges::count_if(contours, [&](const Contour& other) {
      return &other != &contour &&
             std::ranges::all_of(contour.points, [&](Point p) { return Contains(other.points, p); });
    });
    // In a ring with a dot in its middle, the outer edge has depth 0, the inner edge 1 and the dot
    // 2, so only the inner edge is a hole. Solids end up with a positive area, holes with a
    // negative one.
    const bool isHole = depth % 2 == 1;
    if (isHole == (SignedArea(contour.points) > 0)) std::reverse(contour.points.begin(), contour.points.end());
    contour.closed = true;
  }
  return contours;
}

void Transform(Contours& contours, const glm::mat3& transform) {
  const bool mirrors = glm::determinant(transform) < 0;
  for (Contour& contour : contours) {
    for (Point& point : contour.points) point = transform * glm::vec3(point, 1);
    if (mirrors) std::reverse(contour.points.begin(), contour.points.end());
  }
}

}  // namespace bake
