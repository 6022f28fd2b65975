/*
 * Paints an island from the sea inwards: bands of water and wet sand, dry beach, bank, then the
 * top that Patch draws. Since each stage is its own piece, one island's water goes under its
 * neighbour's sand. All stages share the Coast that Patch makes on first use.
 */
#include "engine/render/ground/land.h"

namespace engine {
namespace {

/// How far beyond the dry sand each band ends, and how the waves move it.
constexpr Coast::Reach WET_SAND{.width = 0.27f, .swell = 0.16f};
// Widths count from the edge of the dry sand and must grow from band to band, or a band would have
// no room outside the one before.
constexpr Coast::Reach FOAM{.width = 0.54f, .swell = 0.2f, .lag = 0.45f};
constexpr Coast::Reach LAGOON{.width = 1.05f, .swell = 0.14f, .lag = 1.3f};
constexpr Coast::Reach SHALLOWS{.width = 1.9f, .swell = 0.16f, .lag = 2.4f};
constexpr float WET_SHADE = 0.5f;

}  // namespace

void Land::Describe(Fields<Land>& fields) {
  fields.Base<Patch>();
  fields.Optional("beach", &Land::m_beach);
  fields.Optional("sandColor", &Land::m_sandColor);
  fields.Optional("foamColor", &Land::m_foamColor);
  fields.Optional("lagoonColor", &Land::m_lagoonColor);
  fields.Optional("shallowsColor", &Land::m_shallowsColor);
}

// With the usual lip and beach the margin is 2 * (0.42 + 0.95 + 1.9) = 6.54. Swell is not in the
// sum, so the doubling has to leave room for it.
Bounds Land::LocalBounds() const { return BoundsAround(OutlinePoints(), 2 * (Lip() + m_beach + SHALLOWS.width)); }

void Land::DrawStage(DrawList& list, Stage stage) const {
  const auto beyondBeach = [&](const Coast::Reach& reach) {
    return Coast::Reach{m_beach + reach.width, Lip(), reach.swell, reach.lag};
  };
  const Coast& coast = GetCoast();
  switch (stage) {
    case Stage::Shallows:
      return coast.DrawBand(list, beyondBeach(LAGOON), beyondBeach(SHALLOWS), m_shallowsColor);
    case Stage::Lagoon:
      return coast.DrawBand(list, beyondBeach(FOAM), beyondBeach(LAGOON), m_lagoonColor);
    case Stage::Foam:
      return coast.DrawBand(list, beyondBeach(WET_SAND), beyondBeach(FOAM), m_foamColor);
    case Stage::WetSand:
      return coast.DrawBand(list, beyondBeach({}), beyondBeach(WET_SAND), Deepened(m_sandColor, WET_SHADE));
    case Stage::Beach:
      // The near edge has no width but is dropped by the lip, which puts it at the foot of the
      // bank. The far edge has no swell, so the dry sand keeps still.
      return coast.DrawBand(list, {0, Lip()}, beyondBeach({}), m_sandColor);
    case Stage::Lip:
      return DrawLip(list);
    default:
      return DrawTop(list);
  }
}

}  // namespace engine
