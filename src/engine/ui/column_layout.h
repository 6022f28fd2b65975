#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

/// Lines its children up from top to bottom: `ColumnLayout: {spacing: 24, padding: 16, fit: Height}`.
class ColumnLayout final : public LayoutGroup {
 private:
  std::vector<Rect> Pack(std::span<UiRect* const> items, Vec2 room) const override;
};

}  // namespace engine
