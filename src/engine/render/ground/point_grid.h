#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Points in a rectangle, filed so that it is quick to ask whether a place is within `reach` of any.
class PointGrid {
 public:
  PointGrid(const Rect& area, float reach);

  void Add(Vec2 point);
  bool HasPointNear(Vec2 point) const;

 private:
  /// What lies outside the rectangle counts as in the nearest cell.
  glm::ivec2 CellOf(Vec2 point) const;

  Vec2 m_corner;
  float m_reach;
  glm::ivec2 m_size;
  std::vector<std::vector<Vec2>> m_cells;
};

}  // namespace engine
