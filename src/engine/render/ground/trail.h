#pragma once

#include <optional>
#include <vector>

#include "engine/render/ground/ground_art.h"
#include "engine/render/ground/marks.h"

namespace engine {

/// A path along a smooth curve through [x, z] points relative to its object: `Trail: [[0, 0], [12, 5], [30, 2]]`.
/// Scatter keeps off it.
class Trail final : public GroundArt {
 public:
  static void Describe(Fields<Trail>& fields);

  Trail() : GroundArt(Stage::TrailEdge, Stage::Trail) {}

  /// Its middle line as the world's x and z.
  std::vector<Vec2> WorldPoints() const;
  float Width() const { return m_width; }

  Bounds LocalBounds() const override { return BoundsAround(m_curve, m_width); }

 private:
  /// What is drawn, made when first needed.
  struct Art {
    Shapes edge;
    Shapes surface;
    Marks pebbles;
  };

  void Loaded() override;
  void DrawStage(DrawList& list, Stage stage) const override;
  Art MakeArt() const;

  std::vector<Vec2> m_points;
  bool m_isLoop = false;
  float m_width = 3.4f;
  Color m_color = Color::FromHex(0xfadf9f);
  std::optional<Color> m_edgeColor;
  float m_pebbles = 1;

  std::vector<Vec2> m_curve;
  mutable std::optional<Art> m_art;
};

}  // namespace engine
