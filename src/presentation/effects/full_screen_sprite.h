#pragma once

#include "presentation/common.h"

namespace presentation {

/// Scales the sprite on its object, whenever it is enabled, to cover the view of an orthographic main camera.
/// Kept as part of the game's named set, though no scene places it.
class FullScreenSprite final : public Component {
 private:
  void Enabled() override;
};

}  // namespace presentation
