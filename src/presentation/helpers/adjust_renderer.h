#pragma once

#include "presentation/common.h"

namespace presentation {

/// An aid for laying out a scene: stands the sprite on its object on the ground, turned to the camera.
/// Kept as part of the game's named set, though no scene places it.
class AdjustRenderer final : public Component {
 public:
  static constexpr float SEARCH_DIST = 20;
  static void Describe(Fields<AdjustRenderer>& fields);

  void AdoptSprite();
  /// Back to its parent's origin, unturned.
  void Reset();
};

}  // namespace presentation
