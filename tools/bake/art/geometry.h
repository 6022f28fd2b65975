#pragma once

#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace bake {

using Point = glm::vec2;

/// A run of straight segments. Curves are flattened as they are read.
struct Contour {
  std::vector<Point> points;
  bool closed = false;
};

/// As an area, the contours are filled by the non-zero rule: solids wind one way and holes the other, so that joining
/// two lists unites their areas.
using Contours = std::vector<Contour>;

/// An upright rectangle, empty until something is added.
struct Box {
  Point min{std::numeric_limits<float>::max()};
  Point max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
  Point Size() const { return max - min; }
  Box United(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Box Within(const Box& other) const;
  Box Grown(float margin) const { return IsEmpty() ? *this : Box{min - margin, max + margin}; }
};

inline float Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
float SignedArea(std::span<const Point> polygon);
Box BoundsOf(const Contours& contours);
/// In the order that has a positive area.
std::vector<Point> ConvexHull(std::vector<Point> points);

/// Continues from the last point.
void AddCubic(std::vector<Point>& points, Point control1, Point control2, Point end);
void AddQuadratic(std::vector<Point>& points, Point control, Point end);
/// How many segments make a full circle of this radius look round.
int CircleSegments(float radius);
/// Starts at the top, so that scallops come out symmetrical.
Contour Ellipse(Point center, Point radii);

/// Closes the contours and winds them as an area: one that lies wholly inside another is a hole.
Contours AsArea(Contours contours);
/// Keeps the winding, also when the transform mirrors.
void Transform(Contours& contours, const glm::mat3& transform);

}  // namespace bake
