/*
 * Stacks boxes downwards from 0, so their y is negative, and lines them up about x = 0: at a share
 * of 0.5, a width of 100 runs from -50 to 50.
 */
#include "engine/ui/column_layout.h"

namespace engine {

std::vector<Rect> ColumnLayout::Pack(std::span<UiRect* const> items, Vec2) const {
  std::vector<Rect> boxes;
  float top = 0;
  for (const UiRect* item : items) {
    boxes.push_back(Rect::FromSize({-item->Width() * align.share.x, top - item->Height()}, item->Size()));
    top -= item->Height() + spacing.y;
  }
  return boxes;
}

}  // namespace engine
