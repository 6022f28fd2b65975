/*
 * Sets boxes side by side, each lowered by its share of its height: share 1 lines up tops, 0
 * bottoms.
 */
#include "engine/ui/row_layout.h"

namespace engine {

std::vector<Rect> RowLayout::Pack(std::span<UiRect* const> items, Vec2) const {
  std::vector<Rect> boxes;
  float left = 0;
  for (const UiRect* item : items) {
    boxes.push_back(Rect::FromSize({left, -item->Height() * align.share.y}, item->Size()));
    left += item->Width() + spacing.x;
  }
  return boxes;
}

}  // namespace engine
