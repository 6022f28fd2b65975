#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Sets its children in rows of equal cells, from the top left, and gives each the cell's size:
/// `GridLayout: {cell: [220, 220], columns: 3, spacing: 20, fit: Height}`.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Fields<GridLayout>& fields);

  Vec2 cell{100};
  /// Give one of these; with neither there are as many columns as fit.
  int columns = 0;
  int rows = 0;

 private:
  std::vector<Rect> Pack(std::span<UiRect* const> items, Vec2 room) const override;
};

}  // namespace engine
