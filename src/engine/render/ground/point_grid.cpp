/*
 * Files points in square cells as wide as the reach, so that a nearness test visits only the few
 * cells it can touch.
 */
#include "engine/render/ground/point_grid.h"

namespace engine {

// The reach is a divisor and must be above zero. The extra cell takes the far edge: 9 units at a
// reach of 3 need cells 0 to 3.
PointGrid::PointGrid(const Rect& area, float reach)
    : m_corner(area.min),
      m_reach(reach),
      m_size(glm::ivec2(area.Size() / reach) + 1),
      m_cells(static_cast<std::size_t>(m_size.x) * m_size.y) {}

glm::ivec2 PointGrid::CellOf(Vec2 point) const {
  return glm::clamp(glm::ivec2((point - m_corner) / m_reach), glm::ivec2(0), m_size - 1);
}

void PointGrid::Add(Vec2 point) {
  const glm::ivec2 cell = CellOf(point);
  m_cells[cell.y * m_size.x + cell.x].push_back(point);
}

bool PointGrid::HasPointNear(Vec2 point) const {
  // Clamped just as in Add, so points filed from outside the rectangle are found too.
  const glm::ivec2 first = CellOf(point - m_reach), last = CellOf(point + m_reach);
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      for (const Vec2 other : m_cells[row * m_size.x + column]) {
        if (SquaredLength(other - point) < m_reach * m_reach) return true;
      }
    }
  }
  return false;
}

}  // namespace engine
