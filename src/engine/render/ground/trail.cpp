#include "engine/render/ground/trail.h"

#include <stdexcept>

#include "engine/render/ground/coast.h"

namespace engine {
namespace {

constexpr float EDGE_WIDTH = 0.12f, EDGE_SHADE = 0.5f;
/// How far the strips of the edge reach in under the surface, as a share of the edge's width: enough that their own
/// smooth inner side stays hidden.
constexpr float EDGE_UNDERLAP = 2;
/// The edge is drawn whole over this many sections at each end.
constexpr std::size_t END_SECTIONS = 2;
/// Its width swells and narrows by this share, so that it looks trodden rather than ruled.
constexpr float UNEVENNESS = 0.06f;
constexpr Vec2 UNEVEN_PHASE{0.37f, 0.29f};
constexpr float PEBBLES_PER_UNIT = 0.3f, PEBBLE_SPREAD = 0.55f;

}  // namespace

void Trail::Describe(Fields<Trail>& fields) {
  fields.Base<Renderer>();
  fields.Required("points", &Trail::m_points);
  fields.Optional("isLoop", &Trail::m_isLoop);
  fields.Optional("width", &Trail::m_width);
  fields.Optional("color", &Trail::m_color);
  fields.Optional("edgeColor", &Trail::m_edgeColor);
  fields.Optional("pebbles", &Trail::m_pebbles);
}

void Trail::Loaded() {
  m_curve = SmoothCurve(m_points, m_isLoop);
  if (m_curve.size() < 2) throw std::invalid_argument("a trail needs at least two points");
  if (m_isLoop) m_curve.push_back(m_curve.front());
}

std::vector<Vec2> Trail::WorldPoints() const {
  std::vector<Vec2> world = m_curve;
  for (Vec2& point : world) point = GroundPoint(Owner().ToWorld(OnGround(point)));
  return world;
}

Trail::Art Trail::MakeArt() const {
  const Color edgeColor = m_edgeColor.value_or(Deepened(m_color, EDGE_SHADE));
  const std::vector<Vec2> normals = Normals(m_curve, false);
  Random random(m_curve.size());
  Art art;
  std::vector<Shapes::Section> edge, leftEdge, rightEdge, surface;
  for (std::size_t i = 0; i < m_curve.size(); ++i) {
    const Vec2 point = m_curve[i];
    const Vec2 side = normals[i] * m_width * 0.5f * (1 + UNEVENNESS * std::sin(glm::dot(point, UNEVEN_PHASE)));
    const Vec2 edgeStep = ForeshortenedStep(normals[i]) * EDGE_WIDTH;
    surface.push_back({OnGround(point), OnGround(side), m_color});
    edge.push_back({OnGround(point), OnGround(side + edgeStep), edgeColor});
    // A strip along each side, from under the surface to the edge's outer rim, where a stroke under the whole width
    // would shade every pixel of the path twice.
    const Vec2 middle = side + edgeStep * (1 - EDGE_UNDERLAP) * 0.5f, half = edgeStep * (1 + EDGE_UNDERLAP) * 0.5f;
    rightEdge.push_back({OnGround(point + middle), OnGround(half), edgeColor});
    leftEdge.push_back({OnGround(point - middle), OnGround(half), edgeColor});
    if (i > 0 && random.Chance(glm::distance(m_curve[i - 1], point) * PEBBLES_PER_UNIT * m_pebbles)) {
      const Vec2 place = point + side * random.Range(-PEBBLE_SPREAD, PEBBLE_SPREAD);
      art.pebbles.AddTuft(place, Tufts::Pebbles, edgeColor, random);
    }
  }
  art.edge.AddStroke(leftEdge, false);
  art.edge.AddStroke(rightEdge, false);
  // The ends are rounded, and there the edge runs round the end of the surface.
  if (!m_isLoop) {
    const std::size_t count = std::min(END_SECTIONS, edge.size());
    art.edge.AddStroke(std::span(edge).first(count), true);
    art.edge.AddStroke(std::span(edge).last(count), true);
  }
  art.surface.AddStroke(surface, true);
  return art;
}

void Trail::DrawStage(DrawList& list, Stage stage) const {
  if (!m_art) m_art = MakeArt();
  if (stage == Stage::TrailEdge) return m_art->edge.Draw(list);
  m_art->surface.Draw(list);
  m_art->pebbles.Draw(list);
}

}  // namespace engine
