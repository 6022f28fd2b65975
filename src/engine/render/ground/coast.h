#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace engine {

/// An outline with bands of colour along one side. They are drawn from the farthest in, each hiding the edge of the one
/// before, and are shaped to look even from a camera that looks down at a slant along +z.
class Coast {
 public:
  enum class Side { Outside, Inside };

  /// How far from the outline a band's edge runs.
  struct Reach {
    float width = 0;
    /// The height of the bank, which is seen only where it faces the viewer.
    float drop = 0;
    /// How far waves move it, and how far behind them it is, in radians.
    float swell = 0;
    float lag = 0;
  };

  Coast(Polygon points, Side side);

  const Polygon& Points() const { return m_points; }

  void DrawBand(DrawList& list, const Reach& near, const Reach& far, Color color) const;
  /// The bank of ground of this colour, with its dark line.
  void DrawLip(DrawList& list, float drop, Color ground) const;
  /// The inside of the outline, with a hard edge for DrawRim to cover.
  void DrawFill(DrawList& list, Color color, const Material& material) const;
  /// A smooth line along the outline itself.
  void DrawRim(DrawList& list, float width, Color color) const;

 private:
  Polygon Ring(const Reach& reach) const;

  Polygon m_points;
  /// At each point, the steps that make one unit of a band's width, of its drop, and of the rim's width.
  std::vector<Vec2> m_widthSteps;
  std::vector<Vec2> m_dropSteps;
  std::vector<Vec2> m_rimSteps;
  std::vector<std::uint16_t> m_triangles;
};

/// The step along the ground that looks one unit long on the screen, square to a line with this normal.
Vec2 ForeshortenedStep(Vec2 normal);

}  // namespace engine
