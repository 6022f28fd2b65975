#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// Flat geometry. A polygon is its corners in order; the last is joined to the first.
namespace engine {

using Polygon = std::vector<Vec2>;
using Segment = std::array<Vec2, 2>;

/// A point of the ground plane, which is written as x and z, in the world; and back.
inline Vec3 OnGround(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Vec2 GroundPoint(Vec3 point) { return {point.x, point.z}; }

/// Twice the triangle's area; positive when the way through its corners turns left.
inline float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
/// Positive for a counter-clockwise polygon.
float SignedArea(std::span<const Vec2> polygon);
Rect BoundsOf(std::span<const Vec2> points);
bool IsInside(Vec2 point, std::span<const Vec2> polygon);
/// The distance to the nearest point of the line through these points.
float DistanceToLine(Vec2 point, std::span<const Vec2> points, bool isClosed);

/// A smooth curve through the points, as short straight pieces: shorter where it bends more.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool isClosed);
/// At each point the unit vector to the right of the line, which is outwards on a counter-clockwise polygon.
std::vector<Vec2> Normals(std::span<const Vec2> points, bool isClosed);

/// Whether no two of its edges cross.
bool IsSimple(std::span<const Vec2> polygon);
/// Three indices for each triangle of a counter-clockwise polygon that does not cross itself.
std::vector<std::uint16_t> Triangulate(std::span<const Vec2> polygon);
/// A polygon with holes in it, as one outline that runs in to each hole along a cut and back along the same cut, and
/// its triangles.
struct HoledPolygon {
  Polygon points;
  std::vector<std::uint16_t> triangles;
};
/// The triangles of a counter-clockwise polygon less counter-clockwise holes, each of which lies inside it and apart
/// from the others; none where they could not be made so that they cover just that.
std::optional<HoledPolygon> TriangulateWithHoles(std::span<const Vec2> outer, std::span<const Polygon> holes);
/// The rim of several overlapping polygons taken together, such as an island and its jetty: their edges, less what
/// lies inside another of them.
std::vector<Segment> JointRim(std::span<const Polygon> polygons);

}  // namespace engine
