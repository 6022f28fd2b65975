/*
 * Draws a pond from the middle outward: the fill, the glints on it, the pale shallows, the white
 * foam, and then the bank's lip and rim. The first draw makes the coast, sows the glints and cuts
 * the open water, and later draws reuse all three. The wavelets among the glints are built anew
 * for each draw, since they drift with time.
 */
#include "engine/render/ground/pond.h"

namespace engine {
namespace {

constexpr float BANK = 0.36f;
constexpr Coast::Reach FOAM{.width = 0.36f, .drop = BANK, .swell = 0.08f};
constexpr Coast::Reach SHALLOWS{.width = 0.95f, .drop = BANK, .swell = 0.12f, .lag = 1.2f};
constexpr float SHALLOWS_PALENESS = 0.35f, GLINT_PALENESS = 0.6f;
constexpr float RIM_WIDTH = 0.26f, RIM_SHADE = 0.6f;
/// How far under the shallows' inner edge the open water reaches.
constexpr float OPEN_WATER_MARGIN = 0.12f;
constexpr float GLINT_SPACING = 3, GLINT_MARGIN = 2.3f, GLINT_WIDTH = 0.6f, GLINT_DRIFT = 0.25f;

}  // namespace

void Pond::Describe(Fields<Pond>& fields) {
  fields.Base<Renderer>();
  fields.Optional("color", &Pond::m_color);
  fields.Optional("groundColor", &Pond::m_groundColor);
  fields.Optional("isFrozen", &Pond::m_isFrozen);
}

// Empty with a material, whose opacity is not known here, or with a see-through colour.
Polygon Pond::OpaqueTop() const {
  if (material || m_color.a < 1) return {};
  return WorldPolygon(OutlinePoints());
}

void Pond::DrawStage(DrawList& list, Stage /*stage*/) const {
  if (!m_coast) {
    m_coast.emplace(OutlinePoints(), Coast::Side::Inside);
    // Seeded by the number of coast points, so the same outline gets the same glints on every run.
    Random random(m_coast->Points().size());
    m_glints = Sow(m_coast->Points(), GLINT_SPACING, GLINT_MARGIN, random);
    // Must follow the coast, from which OpenWater takes its ring.
    m_openWater = OpenWater();
  }
  Coast::Reach foam = FOAM, shallows = SHALLOWS;
  // OpenWater leaves out the swell for ice as well; the two must agree, or the fill's edge is
  // placed for other bands than those drawn.
  if (m_isFrozen) foam.swell = shallows.swell = 0;

  m_coast->DrawFill(list, m_color, material, m_openWater ? &*m_openWater : nullptr);
  if (!material) DrawGlints(list);
  m_coast->DrawBand(list, foam, shallows, Lerp(m_color, WHITE, SHALLOWS_PALENESS));
  // The same foam reach ends this band and begins the shallows, which leaves no gap between them.
  m_coast->DrawBand(list, {0, BANK}, foam, WHITE);
  m_coast->DrawLip(list, BANK, m_groundColor);
  m_coast->DrawRim(list, RIM_WIDTH, Deepened(m_groundColor, RIM_SHADE));
}

std::optional<HoledPolygon> Pond::OpenWater() const {
  // From the outline in, the bank, the foam and the shallows follow each other without a gap, each opaque where these
  // colours are; the shallows' inner edge comes no nearer than this, and fades over a pixel.
  if (m_color.a < 1 || m_groundColor.a < 1) return std::nullopt;
  const float swell = m_isFrozen ? 0 : SHALLOWS.swell;
  // For water this is 0.95 - 0.12 - 0.12 = 0.71 from the outline, and for ice 0.83.
  const Polygon water = m_coast->Ring({.width = SHALLOWS.width - swell - OPEN_WATER_MARGIN, .drop = BANK});
  // In a narrow pond the ring can cross itself, and then there is no separate open water.
  if (!IsSimple(water)) return std::nullopt;
  return TriangulateWithHoles(water, {});
}

void Pond::DrawGlints(DrawList& list) const {
  constexpr Vec3 STREAK{0.5f, 0, 0.7f}, STREAK_WIDTH{0.09f, 0, 0}, STREAK_GAP{0.4f, 0, 0};
  const Color color = Lerp(m_color, WHITE, GLINT_PALENESS);
  Shapes glints;
  for (const Vec2 point : m_glints) {
    if (m_isFrozen) {
      glints.AddEllipse(OnGround(point), STREAK_WIDTH, STREAK, color);
      glints.AddEllipse(OnGround(point) + STREAK_GAP, STREAK_WIDTH, STREAK * 0.55f, color);
    } else {
      // The place sets the phase, so that glints do not all move in step.
      const auto drift = static_cast<float>(std::sin(Time::Now() + point.x + point.y));
      AddWavelet(glints, point + Vec2(drift * GLINT_DRIFT, 0), GLINT_WIDTH, 2, color);
    }
  }
  glints.Draw(list);
}

}  // namespace engine
