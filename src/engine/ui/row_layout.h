#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Lines its children up from left to right: `RowLayout: {spacing: 24, align: left, fit: Width}`.
class RowLayout final : public LayoutGroup {
 private:
  std::vector<Rect> Pack(std::span<UiRect* const> items, Vec2 room) const override;
};

}  // namespace engine
