#include "engine/render/polygon.h"

#include <limits>
#include <numeric>

namespace engine {
namespace {

constexpr float LONGEST_PIECE = 2;
/// A piece of a smooth curve turns it by at most this much, or by as much as keeps the piece within
/// FARTHEST_FROM_CURVE of the curve, whichever is more: a small bend needs fewer pieces than a wide one of the same
/// turn.
constexpr float SHARPEST_BEND = glm::radians(4.0f);
constexpr float FARTHEST_FROM_CURVE = 0.01f;
constexpr int SAMPLES_PER_SPAN = 96;

/// The point at `index`, round a closed line or held at the ends of an open one.
Vec2 PointAt(std::span<const Vec2> points, std::ptrdiff_t index, bool isClosed) {
  const std::ptrdiff_t count = std::ssize(points);
  return points[isClosed ? (index + count) % count : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
}

/// The direction of the curve at `point`. It leans towards the nearer neighbour, and each span scales it by its own
/// length, so that unevenly spaced points give no loops.
Vec2 Heading(Vec2 before, Vec2 point, Vec2 after) {
  if (before == point || point == after) return Normalized(after - before);
  const auto pull = [](Vec2 step) { return step / std::sqrt(glm::length(step)) / glm::length(step); };
  return Normalized(pull(point - before) + pull(after - point));
}

/// One span of a curve as a cubic, with handles that make it as near to an arc of a circle as can be.
class Span {
 public:
  Span(Vec2 before, Vec2 from, Vec2 to, Vec2 after) : m_from(from), m_to(to) {
    const auto handle = [chord = to - from](Vec2 heading) {
      const float straightness = std::max(glm::dot(heading, Normalized(chord)), 0.0f);
      return heading * glm::length(chord) * 2.0f / (3 * (1 + straightness));
    };
    m_leaving = from + handle(Heading(before, from, to));
    m_arriving = to - handle(Heading(from, to, after));
  }

  Vec2 At(int sample) const {
    const float t = static_cast<float>(sample) / SAMPLES_PER_SPAN, s = 1 - t;
    return m_from * (s * s * s) + m_leaving * (3 * s * s * t) + m_arriving * (3 * s * t * t) + m_to * (t * t * t);
  }

 private:
  Vec2 m_from, m_to, m_leaving, m_arriving;
};

bool IsEar(std::span<const Vec2> polygon, std::span<const std::uint16_t> left, Vec2 a, Vec2 b, Vec2 c) {
  if (Turn(a, b, c) < 0) return false;
  return std::ranges::none_of(left, [&](std::uint16_t index) {
    const Vec2 p = polygon[index];
    return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
  });
}

/// Twice the triangle's area as Turn gives it, and a polygon's area, to the precision that a sum of many needs.
double PreciseTurn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
double PreciseArea(std::span<const Vec2> polygon) {
  double twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += PreciseTurn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

/// Whether the two segments cross, touching aside.
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

/// Whether the cut from `from` to `to` crosses none of the polygons' edges but at its own ends.
bool IsClear(Vec2 from, Vec2 to, std::span<const Polygon* const> polygons) {
  return std::ranges::none_of(polygons, [&](const Polygon* polygon) {
    for (std::size_t i = 0; i < polygon->size(); ++i) {
      const Vec2 a = (*polygon)[i], b = (*polygon)[(i + 1) % polygon->size()];
      if (a == from || a == to || b == from || b == to) continue;
      if (Cross(from, to, a, b)) return true;
    }
    return false;
  });
}

/// How far along `edge` it crosses the edges of a polygon.
void AddCrossings(const Segment& edge, const Polygon& polygon, std::vector<float>& shares) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float start = Turn(a, b, edge[0]), end = Turn(a, b, edge[1]);
    if (start * end < 0 && Turn(edge[0], edge[1], a) * Turn(edge[0], edge[1], b) <= 0) {
      shares.push_back(start / (start - end));
    }
  }
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

bool IsInside(Vec2 point, std::span<const Vec2> polygon) {
  bool isInside = false;
  for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
    const Vec2 a = polygon[before], b = polygon[i];
    if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) isInside = !isInside;
  }
  return isInside;
}

float DistanceToLine(Vec2 point, std::span<const Vec2> points, bool isClosed) {
  if (points.empty()) return ENDLESS;
  float nearest = ENDLESS;
  Vec2 from = isClosed ? points.back() : points.front();
  for (const Vec2 to : points) {
    const Vec2 step = to - from;
    const float share = step == Vec2(0) ? 0 : Clamp01(glm::dot(point - from, step) / SquaredLength(step));
    nearest = std::min(nearest, SquaredLength(from + step * share - point));
    from = to;
  }
  return std::sqrt(nearest);
}

std::vector<Vec2> SmoothCurve(std::span<const Vec2> points, bool isClosed) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const auto at = [&](std::ptrdiff_t index) { return PointAt(points, index, isClosed); };
  std::vector<Vec2> curve;
  for (std::ptrdiff_t i = 0; i < std::ssize(points) - (isClosed ? 0 : 1); ++i) {
    if (at(i) == at(i + 1)) continue;
    const Span span(at(i - 1), at(i), at(i + 1), at(i + 2));
    // Each step costs its share of the longest piece or of the most bending allowed; pieces are cut at equal cost.
    std::array<float, SAMPLES_PER_SPAN> costs{};
    for (int sample = 1; sample < SAMPLES_PER_SPAN; ++sample) {
      const Vec2 in = span.At(sample) - span.At(sample - 1), out = span.At(sample + 1) - span.At(sample);
      const float bend = std::abs(Turn(Vec2(0), Normalized(in), Normalized(out))), length = glm::length(in);
      // A piece of n steps, each as long and turning as much, lies n * n * bend * length / 8 from the curve.
      const float bending = std::min(bend / SHARPEST_BEND, std::sqrt(bend * length / (8 * FARTHEST_FROM_CURVE)));
      costs[sample] = costs[sample - 1] + std::max(length / LONGEST_PIECE, bending);
    }
    const float costPerPiece = costs.back() / std::ceil(costs.back());
    for (int sample = 0, cuts = 0; sample < SAMPLES_PER_SPAN - 1; ++sample) {
      if (costs[sample] < costPerPiece * static_cast<float>(cuts)) continue;
      curve.push_back(span.At(sample));
      ++cuts;
    }
  }
  if (!isClosed) curve.push_back(points.back());
  return curve;
}

std::vector<Vec2> Normals(std::span<const Vec2> points, bool isClosed) {
  std::vector<Vec2> normals;
  for (std::ptrdiff_t i = 0; i < std::ssize(points); ++i) {
    const Vec2 ahead = Heading(PointAt(points, i - 1, isClosed), points[i], PointAt(points, i + 1, isClosed));
    normals.emplace_back(ahead.y, -ahead.x);
  }
  return normals;
}

std::vector<std::uint16_t> Triangulate(std::span<const Vec2> polygon) {
  std::vector<std::uint16_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  const auto corner = [&](std::size_t at) { return left[at % left.size()]; };
  // The ear with the shortest cut goes first, which leaves a few fat triangles to cover nearly everything.
  const auto cutAt = [&](std::size_t at) {
    const Vec2 a = polygon[corner(at + left.size() - 1)], c = polygon[corner(at + 1)];
    return IsEar(polygon, left, a, polygon[corner(at)], c) ? SquaredLength(c - a) : ENDLESS;
  };
  std::vector<float> cuts;
  for (std::size_t at = 0; at < left.size(); ++at) cuts.push_back(cutAt(at));

  std::vector<std::uint16_t> triangles;
  while (left.size() >= 3) {
    const std::ptrdiff_t ear = std::ranges::min_element(cuts) - cuts.begin();
    triangles.insert(triangles.end(), {corner(ear + left.size() - 1), corner(ear), corner(ear + 1)});
    left.erase(left.begin() + ear);
    cuts.erase(cuts.begin() + ear);
    for (const std::size_t at : {(ear + left.size() - 1) % left.size(), ear % left.size()}) cuts[at] = cutAt(at);
  }
  return triangles;
}

bool IsSimple(std::span<const Vec2> polygon) {
  const std::size_t count = polygon.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 2; j < count; ++j) {
      if (i == 0 && j == count - 1) continue;
      if (Cross(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count])) return false;
    }
  }
  return SignedArea(polygon) > 0;
}

std::optional<HoledPolygon> TriangulateWithHoles(std::span<const Vec2> outer, std::span<const Polygon> holes) {
  HoledPolygon holed{{outer.begin(), outer.end()}};
  double area = PreciseArea(outer);
  for (std::size_t hole = 0; hole < holes.size(); ++hole) {
    // Run round the hole the other way, from its point nearest to one of the outline's that a straight cut reaches
    // crossing nothing.
    const Polygon& around = holes[hole];
    std::vector<const Polygon*> inTheWay{&holed.points};
    for (const Polygon& other : holes.subspan(hole)) inTheWay.push_back(&other);
    // Each of its points with the nearest of the outline's, the shortest first, then every pair if none of those will
    // do.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t from = 0; from < around.size(); ++from) {
      const auto nearest =
          std::ranges::min_element(holed.points, {}, [&](Vec2 point) { return SquaredLength(point - around[from]); });
      pairs.emplace_back(from, static_cast<std::size_t>(nearest - holed.points.begin()));
    }
    const auto length = [&](const std::pair<std::size_t, std::size_t>& pair) {
      return SquaredLength(holed.points[pair.second] - around[pair.first]);
    };
    std::ranges::sort(pairs, {}, length);
    const auto isClear = [&](const std::pair<std::size_t, std::size_t>& pair) {
      return IsClear(around[pair.first], holed.points[pair.second], inTheWay);
    };
    auto cut = std::ranges::find_if(pairs, isClear);
    if (cut == pairs.end()) {
      pairs.clear();
      for (std::size_t from = 0; from < around.size(); ++from) {
        for (std::size_t to = 0; to < holed.points.size(); ++to) pairs.emplace_back(from, to);
      }
      std::ranges::sort(pairs, {}, length);
      cut = std::ranges::find_if(pairs, isClear);
    }
    if (cut == pairs.end()) return std::nullopt;
    Polygon inserted;
    for (std::size_t step = 0; step <= around.size(); ++step) {
      inserted.push_back(around[(cut->first + around.size() - step) % around.size()]);
    }
    inserted.push_back(holed.points[cut->second]);
    holed.points.insert(holed.points.begin() + static_cast<std::ptrdiff_t>(cut->second) + 1, inserted.begin(),
                        inserted.end());
    area -= PreciseArea(around);
  }
  if (holed.points.size() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
  holed.triangles = Triangulate(holed.points);
  // Ears cut from an outline that touches itself along its cuts may go wrong; then the triangles overlap or turn over.
  double covered = 0;
  for (std::size_t i = 0; i < holed.triangles.size(); i += 3) {
    const double turn = PreciseTurn(holed.points[holed.triangles[i]], holed.points[holed.triangles[i + 1]],
                                    holed.points[holed.triangles[i + 2]]);
    if (turn < 0) return std::nullopt;
    covered += turn / 2;
  }
  constexpr double ERROR = 1e-5;
  if (std::abs(covered - area) > ERROR * PreciseArea(outer)) return std::nullopt;
  return holed;
}

std::vector<Segment> JointRim(std::span<const Polygon> polygons) {
  std::vector<Segment> rim;
  for (const Polygon& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Segment edge{polygon[i], polygon[(i + 1) % polygon.size()]};
      std::vector<float> shares{0, 1};
      for (const Polygon& other : polygons) {
        if (&other != &polygon) AddCrossings(edge, other, shares);
      }
      std::ranges::sort(shares);
      for (std::size_t cut = 1; cut < shares.size(); ++cut) {
        const Segment part{glm::mix(edge[0], edge[1], shares[cut - 1]), glm::mix(edge[0], edge[1], shares[cut])};
        const bool isCovered = std::ranges::any_of(polygons, [&](const Polygon& other) {
          return &other != &polygon && IsInside((part[0] + part[1]) * 0.5f, other);
        });
        if (!isCovered && part[0] != part[1]) rim.push_back(part);
      }
    }
  }
  return rim;
}

}  // namespace engine
