#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/polygon.h"
#include "engine/render/shapes.h"

namespace engine {

/// The little marks that tell what ground is made of.
/// Drifts are snow's: low mounds, each with its shadow, among sparkles.
enum class Tufts { None, Grass, Flowers, Ripples, Pebbles, Sparkles, Drifts };

/// Many small drawings strewn over the ground, of which only those in view cost anything.
class Marks {
 public:
  /// Soft clouds of lighter and darker ground inside a polygon; a density of 1 is the usual.
  void StrewBlotches(const Polygon& area, Color ground, float density, Random& random);
  void StrewTufts(const Polygon& area, Tufts kind, Color color, float density, Random& random);
  void AddTuft(Vec2 point, Tufts kind, Color color, Random& random);

  /// Leaves out, for as long as they are shown, what lies under these polygons (with the marks' own points at
  /// `toWorld`) far enough in that nothing of it shows, though it stands up from the ground.
  void HideUnder(std::span<const Polygon> covers, const Mat4& toWorld);
  /// `isCoverShown` tells for each of those polygons whether what hides under it is hidden now.
  void Draw(DrawList& list, std::span<const bool> isCoverShown = {}) const;

 private:
  struct Mark {
    Vec3 center;
    float radius;
    /// From 0 to 1, by its place alone: the rarer are left out first where marks crowd together in the distance.
    float rarity;
    Shapes shapes;
    /// How far inside a cover it must lie beyond its radius to be hidden.
    float hiddenMargin;
    /// The index of the cover that hides it, if any.
    int cover = -1;
  };

  Shapes& AddMark(Vec2 center, float radius, bool isFlat = false);

  std::vector<Mark> m_marks;
};

/// One of the overlapping ellipses of a blotch, whose axes run along x and z, and how much of it is drawn: what lies
/// beyond `from` along `outwards`, a unit direction in its own circle (see Shapes::AddEllipse).
struct Lobe {
  Vec2 center;
  Vec2 radii;
  Vec2 outwards{1, 0};
  float from = -1;

  Vec2 At(Vec2 inCircle) const {
    return center + radii * (outwards * inCircle.x + Vec2(-outwards.y, outwards.x) * inCircle.y);
  }
  /// Whether the whole ellipse holds the point `margin` inside its fading rim.
  bool Holds(Vec2 point, float margin) const {
    const Vec2 inner = (point - center) / glm::max(radii - margin, Vec2(1e-3f));
    return glm::dot(inner, inner) <= 1;
  }
};

/// Leaves out of the lobes round a blotch's middle what the others cover, inside their fading rims: drawn whole, most
/// of a blotch's pixels lie under two lobes or more, and each costs about as much as a pixel of a picture. Every
/// second lobe may count on its neighbours as well as on the middle, which is drawn whole, and the others on the middle
/// alone, so that what is left out of a neighbour lies in the middle too.
void TrimLobes(std::span<Lobe> around, const Lobe& middle);
/// What is drawn of it, flat on the ground.
void AddLobe(Shapes& shapes, const Lobe& lobe, Color color);

/// One random point in each square of a grid, where that lies more than `margin` inside the polygon.
std::vector<Vec2> Sow(const Polygon& area, float spacing, float margin, Random& random);

/// Adds a row of curved dashes, as a child draws waves, centred on a point of the ground.
void AddWavelet(Shapes& shapes, Vec2 center, float scallopWidth, int scallopCount, Color color);
/// How far from its centre such a row reaches, at most.
float WaveletReach(float scallopWidth, int scallopCount);

}  // namespace engine
