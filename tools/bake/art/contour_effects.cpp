/*
 * Reshapes contours by walking them by distance rather than by point. Track measures a contour and
 * finds the point at any distance; Rounded, Puffed and Tube cut it into stretches or samples with
 * that, while Smoothed works on the points directly. Curves are appended to the growing result and
 * start from its last point, so the order of the steps matters. Contours need at least one point.
 */
#include "bake/art/contour_effects.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// A contour measured along its length.
class Track {
 public:
  explicit Track(const Contour& contour) {
    for (const Point& point : contour.points) Add(point);
    if (contour.closed) Add(contour.points.front());
  }

  /// Of a closed contour, the last is the first again.
  const std::vector<Point>& Points() const { return m_points; }
  float DistanceTo(std::size_t index) const { return m_distances[index]; }
  float Length() const { return m_distances.back(); }

  Point At(float distance) const {
    // Finds the first point beyond the distance. With points at 0, 10 and 30, a distance of 15
    // lies between the second and third, a quarter of the way. Distances off either end give the
    // end point.
    const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
    if (next == 0) return m_points.front();
    if (next == m_points.size()) return m_points.back();
    const float start = m_distances[next - 1];
    return glm::mix(m_points[next - 1], m_points[next], (distance - start) / (m_distances[next] - start));
  }

  /// Adds the stretch between two distances, both ends included.
  void Copy(float from, float to, std::vector<Point>& points) const {
    points.push_back(At(from));
    for (std::size_t i = 0; i < m_points.size(); ++i) {
      // The ends are left out here because At adds them, and a point lying right on one would come
      // twice.
      if (m_distances[i] > from && m_distances[i] < to) points.push_back(m_points[i]);
    }
    points.push_back(At(to));
  }

 private:
  void Add(Point point) {
    constexpr float SAME_POINT = 0.01f;
    const float step = m_points.empty() ? 0 : glm::distance(m_points.back(), point);
    // Dropping near repeats keeps the distances rising, so At doesn't divide by zero and IsCorner
    // has no zero vector to normalize.
    if (!m_points.empty() && step < SAME_POINT) return;
    m_distances.push_back(m_points.empty() ? 0 : m_distances.back() + step);
    m_points.push_back(point);
  }

  std::vector<Point> m_points;
  std::vector<float> m_distances;
};

bool IsCorner(Point before, Point at, Point after) {
  // The cosine of about 23 degrees: a turn of 20 gives 0.94 and passes as straight, a right angle
  // gives 0 and is a corner.
  constexpr float STRAIGHT_ENOUGH = 0.92f;
  return glm::dot(glm::normalize(at - before), glm::normalize(after - at)) < STRAIGHT_ENOUGH;
}

/// The same closed contour starting at one of its corners, or nothing if it has none.
Contour StartedAtCorner(const Contour& contour) {
  std::vector<Point> points = Track(contour).Points();
  points.pop_back();
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsCorner(points[(i + count - 1) % count], points[i], points[(i + 1) % count])) continue;
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i), points.end());
    return {points, true};
  }
  return {};
}

}  // namespace

Contour Smoothed(const Contour& contour) {
  const auto count = std::ssize(contour.points);
  const auto at = [&](std::ptrdiff_t i) {
    return contour.points[contour.closed ? (i + count) % count : std::clamp<std::ptrdiff_t>(i, 0, count - 1)];
  };
  // Handles follow the length of their own segment, so that a short one beside a long one makes no loop.
  const auto handle = [&](std::ptrdiff_t i, float length) {
    constexpr float HANDLE_SHARE = 0.37f;
    const Point along = at(i + 1) - at(i - 1);
    // Neighbours that coincide, as with a single point, give no direction, and normalizing zero
    // would yield NaN.
    return along == Point(0) ? along : glm::normalize(along) * length * HANDLE_SHARE;
  };
  Contour smooth{{at(0)}, contour.closed};
  for (std::ptrdiff_t i = 0; i < (contour.closed ? count : count - 1); ++i) {
    const float length = glm::distance(at(i), at(i + 1));
    AddCubic(smooth.points, at(i) + handle(i, length), at(i + 1) - handle(i + 1, length), at(i + 1));
  }
  return smooth;
}

Contour Rounded(const Contour& contour, float reach) {
  // Starting at a corner makes distance 0 a true corner, so no smooth stretch is split at the
  // seam. A closed contour without corners comes back empty and is returned unchanged below.
  const Contour source = contour.closed ? StartedAtCorner(contour) : contour;
  if (source.points.size() < 3) return contour;
  const Track track(source);
  const std::vector<Point>& points = track.Points();
  std::vector<float> stops{0};
  for (std::size_t i = 1; i + 1 < points.size(); ++i) {
    if (IsCorner(points[i - 1], points[i], points[i + 1])) stops.push_back(track.DistanceTo(i));
  }
  stops.push_back(track.Length());

  Contour rounded{.closed = contour.closed};
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    // At most half the stretch, so that the curves at its two ends can't overlap. With a reach of
    // 10 and corners 12 apart, both stop at 6 and meet in the middle.
    const float trim = std::min(reach, (stops[i + 1] - stops[i]) / 2);
    // An open contour's own ends aren't corners and stay where they are.
    const float from = stops[i] + (contour.closed || i > 0 ? trim : 0);
    const float to = stops[i + 1] - (contour.closed || i + 2 < stops.size() ? trim : 0);
    if (i > 0) AddQuadratic(rounded.points, track.At(stops[i]), track.At(from));
    track.Copy(from, to, rounded.points);
  }
  // The starting corner comes last, once the first stretch's trimmed start is known.
  if (contour.closed) AddQuadratic(rounded.points, points.front(), rounded.points.front());
  return rounded;
}

Contour Puffed(const Contour& contour, float width, float height) {
  // A cubic with both handles raised equally peaks at three quarters of their height. For a
  // scallop 40 long and a height of 0.3, handles at 16 give a peak of 12.
  constexpr float CUBIC_RISE = 0.75f;
  const Track track(contour);
  const int count = std::max(contour.closed ? 3 : 1, static_cast<int>(std::lround(track.Length() / width)));
  // The perpendicular used below points out of a contour of positive area, so one that runs the
  // other way needs it turned round.
  const float outwards = contour.closed && SignedArea(contour.points) < 0 ? -1 : 1;
  const float inset = height > 0 ? 0.1f : 0.33f;
  Contour puffed{{track.At(0)}, contour.closed};
  for (int i = 1; i <= count; ++i) {
    const Point from = puffed.points.back();
    const Point to = track.At(track.Length() * static_cast<float>(i) / static_cast<float>(count));
    const Point along = to - from;
    const Point bulge = Point(along.y, -along.x) * outwards * height / CUBIC_RISE;
    AddCubic(puffed.points, from + along * inset + bulge, to - along * inset + bulge, to);
  }
  return puffed;
}

Contours Tube(const Contour& contour, std::span<const float> widths) {
  Track track(contour);
  // The brush's radius at a share of the length. For "0 40 0" at a quarter, the blend gives 20 and
  // the slope of 40 at the tip adds 5: a width of 25, where straight lines would give 20.
  // Overshoot below zero is cut off.
  const auto radiusAt = [&](float share) {
    const int last = static_cast<int>(widths.size()) - 1;
    const float position = share * static_cast<float>(last);
    const int i = std::min(static_cast<int>(position), last);
    const auto at = [&](int k) { return widths[std::clamp(k, 0, last)]; };
    // A Hermite curve, so that "0 40 0" is a leaf and not a diamond.
    const auto slope = [&](int k) { return (at(k + 1) - at(k - 1)) / (k <= 0 || k >= last ? 1.0f : 2.0f); };
    const float t = position - static_cast<float>(i);
    const float width =
        glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * slope(i) - t * slope(i + 1));
    return std::max(width, 0.0f) / 2;
  };
  // Two widths change in a straight line, which the hulls between the contour's own points follow
  // exactly. More need points in between: a straight contour has just its two ends, and would miss
  // the middle widths.
  if (widths.size() > 2) {
    constexpr int SAMPLES = 32;
    Contour even;
    for (int i = 0; i <= SAMPLES; ++i)
      even.points.push_back(track.At(track.Length() * static_cast<float>(i) / SAMPLES));
    track = Track(even);
  }

  Contours area;
  std::vector<Point> previous;
  for (std::size_t i = 0; i < track.Points().size(); ++i) {
    const float share = i == 0 ? 0 : track.DistanceTo(i) / track.Length();
    const std::vector<Point> brush = Ellipse(track.Points()[i], Point(radiusAt(share))).points;
    previous.insert(previous.end(), brush.begin(), brush.end());
    // Each piece is the hull of two neighbouring brush circles, so pieces overlap at the joints. A
    // track of one point has no neighbour and gives a single dot.
    if (i > 0 || track.Points().size() == 1) area.push_back({ConvexHull(std::move(previous)), true});
    previous = brush;
  }
  return area;
}

}  // namespace bake
