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

void Coast::DrawFill(DrawList& list, Color color, const Material& material) const {
  static const Material opaque = [] {
    Material plain = Material::WithShader();
    plain->blend = Blend::Replace;
    return plain;
  }();
  if (!material && color.a >= 1 && list.FillIfCovered(m_points, color)) return;
  std::vector<Vertex> vertices;
  vertices.reserve(m_points.size());
  for (const Vec2 point : m_points) vertices.push_back({OnGround(point), point / UNITS_PER_TEXTURE, color});
  list.AddTriangles(vertices, m_triangles, {.material = material || color.a < 1 ? &material : &opaque});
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
