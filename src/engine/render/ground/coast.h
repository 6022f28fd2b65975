#pragma once

#include <optional>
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
  /// The inside of the outline, with a hard edge for DrawRim to cover. A plain opaque fill may leave out holes, where
  /// what is drawn later hides it: `cut` is then the outline with its holes.
  void DrawFill(DrawList& list, Color color, const Material& material, const HoledPolygon* cut = nullptr) const;
  /// What DrawFill would draw along the outline, as far in as any band reaches beneath the fill: all that it changes
  /// once the fill's colour has been laid beneath the bands.
  void DrawFillEdge(DrawList& list, Color color) const;
  /// About how much of the view lies inside the outline, from 0 to 1.
  float ShareOfView(const DrawList& list) const;
  /// Fills what lies outside the outline, with a hard edge along it, if all of the view lies on the ground near
  /// enough to be filled; otherwise draws nothing and returns false.
  bool DrawOutside(DrawList& list, Color color) const;

  /// What lies outside the outline within a rectangle well beyond it, as triangles.
  struct Outside {
    Rect bounds;
    Polygon points;
    std::vector<std::uint16_t> triangles;
  };
  /// Made when first asked for.
  const Outside& GetOutside() const;
  /// A smooth line along the outline itself.
  void DrawRim(DrawList& list, float width, Color color) const;
  /// Where a band's edge runs now.
  Polygon Ring(const Reach& reach) const;

 private:
  Polygon m_points;
  /// At each point, the steps that make one unit of a band's width, of its drop, and of the rim's width.
  std::vector<Vec2> m_widthSteps;
  std::vector<Vec2> m_dropSteps;
  std::vector<Vec2> m_rimSteps;
  std::vector<std::uint16_t> m_triangles;
  /// Made when first drawn.
  mutable std::optional<Outside> m_outside;
};

/// The step along the ground that looks one unit long on the screen, square to a line with this normal.
Vec2 ForeshortenedStep(Vec2 normal);

}  // namespace engine
