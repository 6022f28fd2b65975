#include "engine/render/ground/coast.h"

#include "engine/base/time.h"
#include "engine/render/ground/ground_art.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

/// From the usual camera, this much ground along z looks as long as one unit along x.
constexpr float FORESHORTENING = 1.8f;
/// The far shore is partly hidden behind the land.
constexpr float FAR_SHORE_LOSS = 0.2f;
/// The far rim is seen so flat that it must be wider to cover a pixel.
constexpr float FAR_RIM_GAIN = 0.8f;
/// Each band begins this far under the next, so that no seam shows.
constexpr float OVERLAP = 0.12f;
constexpr float LIP_LINE = 0.1f;
constexpr float LIP_SHADE = 1, LIP_LINE_SHADE = 1.35f;
/// A water material's ripples are about this far apart.
constexpr float UNITS_PER_TEXTURE = 5;
/// Deeper than any band begins beneath the fill.
constexpr float FILL_EDGE_DEPTH = OVERLAP + 0.08f;
/// How far beyond the outline DrawOutside reaches.
constexpr float OUTSIDE_REACH = 100;
/// The points of the view at which ShareOfView looks, across and up.
constexpr int VIEW_SAMPLES_ACROSS = 7, VIEW_SAMPLES_UP = 5;

const Material& OpaqueFill() {
  static const Material opaque = [] {
    Material plain = Material::WithShader();
    plain->blend = Blend::Replace;
    return plain;
  }();
  return opaque;
}

/// From -1 to 1: a slow breath that travels along the shore, with a shorter ripple on it.
float Wave(Vec2 point, float lag) {
  constexpr double BREATH_SPEED = 1.25, RIPPLE_SPEED = 0.8;
  constexpr Vec2 BREATH_PHASE{0.11f, 0.07f}, RIPPLE_PHASE{0.43f, -0.29f};
  constexpr float RIPPLE_SHARE = 0.4f;
  const auto phase = [](double speed) { return static_cast<float>(std::fmod(Time::Now() * speed, 2 * PI)); };
  return std::lerp(std::sin(phase(BREATH_SPEED) - lag + glm::dot(point, BREATH_PHASE)),
                   std::sin(phase(RIPPLE_SPEED) + lag + glm::dot(point, RIPPLE_PHASE)), RIPPLE_SHARE);
}

}  // namespace

Vec2 ForeshortenedStep(Vec2 normal) {
  constexpr Vec2 STRETCH{1, FORESHORTENING};
  return Normalized(normal * STRETCH) * STRETCH;
}

Coast::Coast(Polygon points, Side side) : m_points(std::move(points)), m_triangles(Triangulate(m_points)) {
  for (const Vec2 outwards : Normals(m_points, true)) {
    const Vec2 normal = side == Side::Outside ? outwards : -outwards;
    m_widthSteps.push_back(ForeshortenedStep(normal) * (1 - FAR_SHORE_LOSS * (1 + normal.y)));
    m_rimSteps.push_back(ForeshortenedStep(outwards) * (1 + FAR_RIM_GAIN * std::max(outwards.y, 0.0f)));
    m_dropSteps.emplace_back(0, std::min(normal.y, 0.0f) * FORESHORTENING);
  }
}

Polygon Coast::Ring(const Reach& reach) const {
  Polygon ring = m_points;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const float width = reach.width + (reach.swell > 0 ? reach.swell * Wave(ring[i], reach.lag) : 0);
    ring[i] += m_widthSteps[i] * width + m_dropSteps[i] * reach.drop;
  }
  return ring;
}

void Coast::DrawBand(DrawList& list, const Reach& near, const Reach& far, Color color) const {
  Shapes band;
  band.AddBand(Ring({near.width - near.swell - OVERLAP, near.drop}), Ring(far), color);
  band.Draw(list);
}

void Coast::DrawLip(DrawList& list, float drop, Color ground) const {
  DrawBand(list, {0, drop}, {LIP_LINE * 1.5f, drop}, Deepened(ground, LIP_LINE_SHADE));
  DrawBand(list, {}, {LIP_LINE * 0.5f, drop}, Deepened(ground, LIP_SHADE));
}

void Coast::DrawFill(DrawList& list, Color color, const Material& material, const HoledPolygon* cut) const {
  const bool isPlain = !material && color.a >= 1;
  if (isPlain && list.FillIfCovered(m_points, color)) return;
  const bool isCut = isPlain && cut;
  const Polygon& points = isCut ? cut->points : m_points;
  std::vector<Vertex> vertices;
  vertices.reserve(points.size());
  for (const Vec2 point : points) vertices.push_back({OnGround(point), point / UNITS_PER_TEXTURE, color});
  list.AddTriangles(vertices, isCut ? cut->triangles : m_triangles, {.material = isPlain ? &OpaqueFill() : &material});
}

void Coast::DrawFillEdge(DrawList& list, Color color) const {
  if (list.IsCoveredBy(m_points)) return;
  const Polygon inner = Ring({-FILL_EDGE_DEPTH});
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    vertices.push_back({OnGround(inner[i]), {}, color});
    vertices.push_back({OnGround(m_points[i]), {}, color});
    const auto at = static_cast<std::uint16_t>(2 * i),
               next = static_cast<std::uint16_t>(2 * ((i + 1) % m_points.size()));
    indices.insert(indices.end(), {at, static_cast<std::uint16_t>(at + 1), static_cast<std::uint16_t>(next + 1), at,
                                   static_cast<std::uint16_t>(next + 1), next});
  }
  list.AddTriangles(vertices, indices, {.material = &OpaqueFill()});
}

float Coast::ShareOfView(const DrawList& list) const {
  int inside = 0;
  for (int column = 0; column < VIEW_SAMPLES_ACROSS; ++column) {
    for (int row = 0; row < VIEW_SAMPLES_UP; ++row) {
      const Vec2 cell{(column + 0.5f) / VIEW_SAMPLES_ACROSS, (row + 0.5f) / VIEW_SAMPLES_UP};
      const std::optional<Vec2> seen = list.GroundAt(cell * 2.0f - 1.0f);
      if (seen && IsInside(*seen, m_points)) ++inside;
    }
  }
  return static_cast<float>(inside) / (VIEW_SAMPLES_ACROSS * VIEW_SAMPLES_UP);
}

bool Coast::DrawOutside(DrawList& list, Color color) const {
  const Outside& outside = GetOutside();
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const std::optional<Vec2> seen = list.GroundAt(corner);
    if (!seen || !outside.bounds.Contains(*seen)) return false;
  }
  if (list.IsCoveredBy(m_points)) return true;
  std::vector<Vertex> vertices;
  vertices.reserve(outside.points.size());
  for (const Vec2 point : outside.points) vertices.push_back({OnGround(point), {}, color});
  list.AddTriangles(vertices, outside.triangles, {.material = &OpaqueFill()});
  return true;
}

const Coast::Outside& Coast::GetOutside() const {
  if (m_outside) return *m_outside;
  // A line to each side from the outline's leftmost and rightmost points cuts the rectangle's ring round it into two
  // pieces with no hole, one above and one below; each runs on round the outline, the way that keeps it whole.
  const Rect bounds = BoundsOf(m_points);
  const Rect outer{bounds.min - OUTSIDE_REACH, bounds.max + OUTSIDE_REACH};
  const auto byX = [](Vec2 a, Vec2 b) { return a.x < b.x; };
  const auto left = static_cast<std::size_t>(std::ranges::min_element(m_points, byX) - m_points.begin());
  const auto right = static_cast<std::size_t>(std::ranges::max_element(m_points, byX) - m_points.begin());
  const std::size_t count = m_points.size();
  // Counter-clockwise, the outline runs over the top from its rightmost point to its leftmost, and under the bottom
  // back again; each piece takes its side backwards.
  const auto piece = [&](std::size_t from, std::size_t to, std::initializer_list<Vec2> corners) {
    Polygon points(corners);
    for (std::size_t i = from;; i = (i + count - 1) % count) {
      points.push_back(m_points[i]);
      if (i == to) break;
    }
    return points;
  };
  const Vec2 leftEnd{outer.min.x, m_points[left].y}, rightEnd{outer.max.x, m_points[right].y};
  Outside outside{outer};
  for (const Polygon& points : {piece(left, right, {rightEnd, outer.max, {outer.min.x, outer.max.y}, leftEnd}),
                                piece(right, left, {leftEnd, outer.min, {outer.max.x, outer.min.y}, rightEnd})}) {
    const auto first = static_cast<std::uint16_t>(outside.points.size());
    for (const std::uint16_t corner : Triangulate(points)) outside.triangles.push_back(first + corner);
    outside.points.insert(outside.points.end(), points.begin(), points.end());
  }
  m_outside = std::move(outside);
  return *m_outside;
}

void Coast::DrawRim(DrawList& list, float width, Color color) const {
  std::vector<Shapes::Section> sections;
  for (std::size_t step = 0; step <= m_points.size(); ++step) {
    const std::size_t i = step % m_points.size();
    sections.push_back({OnGround(m_points[i]), OnGround(m_rimSteps[i] * width * 0.5f), color});
  }
  Shapes rim;
  rim.AddStroke(sections, false);
  rim.Draw(list);
}

}  // namespace engine
