#pragma once

#include <functional>

#include "world/activities/activity.h"
#include "world/common.h"

namespace world {

/// An activity played in a scene of its own that can carry one of the island's gifts. The island's managers offer the
/// gifts through it; the minigames' frame implements it.
class MinigameActivity : public Activity {
 public:
  /// Which of the island's gifts it carries.
  int GiftIndex = 0;

  /// Has its completion pay that gift, by calling this with the index. Only while it waits.
  virtual void EnableGiftAward(std::function<void(int)> onMinigameComplete) = 0;
  virtual void DisableGiftAward() = 0;
};

}  // namespace world
