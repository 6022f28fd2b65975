#pragma once

#include "minigames/common.h"

namespace minigames {

/// Sits on an exit, to prepare the minigame behind it just before the fade.
class MinigameSettings : public Component {
 public:
  virtual void Apply() {}
};

}  // namespace minigames
