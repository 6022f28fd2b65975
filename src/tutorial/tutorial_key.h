#pragma once

#include "tutorial/tutorial_reward.h"

namespace tutorial {

/// A key of the first run: it flies to the key bar, which it shows even when that is kept hidden, and pays one key.
class TutorialKey final : public TutorialReward {
 public:
  Vec3 FlyTargetPosition() const override;
  void OnCharacterStopped() override;
  void OnRewardAdded() override;
};

}  // namespace tutorial
