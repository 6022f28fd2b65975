#pragma once

#include "presentation/common.h"

namespace presentation {

/// Scales the sprite on its object, whenever it is enabled, to cover the view of an orthographic main camera.
class FullScreenSprite final : public Component {
 private:
  void Enabled() override;
};

}  // namespace presentation
