/*
 * Fills rows of equal cells from the left, each row below the last.
 */
#include "engine/ui/grid_layout.h"

namespace engine {
namespace {

/// Lets a row fit that is too wide only by rounding.
constexpr float SLACK = 0.01f;

}  // namespace

void GridLayout::Describe(Fields<GridLayout>& fields) {
  fields.Base<LayoutGroup>();
  fields.Optional("cell", &GridLayout::cell);
  fields.Optional("columns", &GridLayout::columns);
  fields.Optional("rows", &GridLayout::rows);
}

std::vector<Rect> GridLayout::Pack(std::span<UiRect* const> items, Vec2 room) const {
  const int count = static_cast<int>(items.size());
  // At least 1, so that the division below never meets a zero.
  const Vec2 step = glm::max(cell + spacing, Vec2(1));
  // The last cell needs no gap after it, so one spacing is added: a room of 700 with cells of 220
  // and gaps of 20 holds 720 / 240 = 3.
  const int fitting = static_cast<int>((room.x + spacing.x + SLACK) / step.x);
  // Columns win over rows, and rows round up: 7 items in 3 rows make (7 + 2) / 3 = 3 to a row.
  const int perRow = std::max(1, columns > 0 ? columns : rows > 0 ? (count + rows - 1) / rows : fitting);

  std::vector<Rect> boxes;
  for (int i = 0; i < count; ++i) boxes.push_back(Rect::FromSize(step * Vec2(i % perRow, -(i / perRow)), cell));
  return boxes;
}

}  // namespace engine
