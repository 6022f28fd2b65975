#pragma once

#include "home/common.h"
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace home {

/// Marks a picture of the box on its popup, which wears the gift's own skin.
class PopupGiftBoxADRig final : public Component {
 public:
  void Initialize(std::string_view skin) {
    const auto figure = GetComponent<presentation::SkeletonGraphicsCustom>();
    if (figure && !skin.empty()) figure->ShowSkin(skin);
  }
};

}  // namespace home
