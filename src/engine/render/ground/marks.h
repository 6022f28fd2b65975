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

  void Draw(DrawList& list) const;

 private:
  struct Mark {
    Vec3 center;
    float radius;
    Shapes shapes;
  };

  std::vector<Mark> m_marks;
};

/// One random point in each square of a grid, where that lies more than `margin` inside the polygon.
std::vector<Vec2> Sow(const Polygon& area, float spacing, float margin, Random& random);

/// Adds a row of curved dashes, as a child draws waves, centred on a point of the ground.
void AddWavelet(Shapes& shapes, Vec2 center, float scallopWidth, int scallopCount, Color color);

}  // namespace engine
