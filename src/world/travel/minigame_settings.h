#pragma once

#include "world/common.h"

namespace world {

/// Sits on an exit, to prepare the minigame behind it just before the fade.
/// Kept as part of the game's named set, though no scene places it.
class MinigameSettings : public Component {
 public:
  virtual void Apply() {}
};

}  // namespace world
