#include "engine/render/ground/trail.h"

#include <stdexcept>

#include "engine/render/ground/coast.h"

namespace engine {
namespace {

constexpr float EDGE_WIDTH = 0.12f, EDGE_SHADE = 0.5f;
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
  std::vector<Shapes::Section> edge, surface;
  for (std::size_t i = 0; i < m_curve.size(); ++i) {
    const Vec2 point = m_curve[i];
    const Vec2 side = normals[i] * m_width * 0.5f * (1 + UNEVENNESS * std::sin(glm::dot(point, UNEVEN_PHASE)));
    surface.push_back({OnGround(point), OnGround(side), m_color});
    edge.push_back({OnGround(point), OnGround(side + ForeshortenedStep(normals[i]) * EDGE_WIDTH), edgeColor});
    if (i > 0 && random.Chance(glm::distance(m_curve[i - 1], point) * PEBBLES_PER_UNIT * m_pebbles)) {
      const Vec2 place = point + side * random.Range(-PEBBLE_SPREAD, PEBBLE_SPREAD);
      art.pebbles.AddTuft(place, Tufts::Pebbles, edgeColor, random);
    }
  }
  art.edge.AddStroke(edge, true);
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
