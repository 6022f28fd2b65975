#pragma once

#include <optional>

#include "engine/render/ground/coast.h"
#include "engine/render/ground/ground_art.h"
#include "engine/render/ground/marks.h"

namespace engine {

/// Water or ice inside its object's Outline, sunk below a bank. A `material` paints the open water.
class Pond final : public GroundArt {
 public:
  static void Describe(Fields<Pond>& fields);

  Pond() : GroundArt(Stage::Pond, Stage::Pond) {}

  Bounds LocalBounds() const override { return BoundsAround(OutlinePoints(), 1); }
  Polygon OpaqueTop() const override;

 private:
  void Loaded() override { OutlinePoints(); }
  void DrawStage(DrawList& list, Stage stage) const override;
  void DrawGlints(DrawList& list) const;
  std::optional<HoledPolygon> OpenWater() const;

  Color m_color = Color::FromHex(0x4cc3ee);
  /// The colour of the ground round it, from which the bank takes its own.
  Color m_groundColor = Color::FromHex(0x88d961);
  bool m_isFrozen = false;

  mutable std::optional<Coast> m_coast;
  mutable std::vector<Vec2> m_glints;
  /// The open water inside the bands, which hide the fill's edge, made with the coast; none where the bands may not
  /// hide it all.
  mutable std::optional<HoledPolygon> m_openWater;
};

}  // namespace engine
