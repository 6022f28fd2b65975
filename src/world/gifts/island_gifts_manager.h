#pragma once

#include "world/common.h"

namespace world {

/// Offers an island's gift boxes as the prizes of its minigames.
class IslandGiftsManager final : public Component {
 public:
  static inline Event<int> OnMinigameCompleted;
};

}  // namespace world
