#pragma once

#include "minigames/common.h"

namespace minigames {

/// Sits on an exit, to prepare the minigame behind it just before the fade.
/// Kept as part of the game's named set, though no scene places it.
class MinigameSettings : public Component {
 public:
  virtual void Apply() {}
};

}  // namespace minigames
