#pragma once

#include <vector>

#include "core/foundation/multiton.h"
#include "presentation/common.h"

namespace presentation {

/// A bar or button of the HUD that lies over the world: a price or countdown in the world slides out from under it.
class HudBar final : public core::Multiton<HudBar> {
 public:
  static void Describe(Fields<HudBar>&) {}

  /// The pixels that the bars in view cover, from the bottom left.
  static std::vector<Rect> CoveredOnScreen();
};

}  // namespace presentation
