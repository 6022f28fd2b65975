#pragma once

#include "tutorial/tutorial_reward.h"

namespace tutorial {

/// A diamond of the first run: it flies to the diamond bar, which it brings into view, and pays one diamond.
class TutorialDiamond final : public TutorialReward {
 public:
  Vec3 FlyTargetPosition() const override;
  void OnCharacterStopped() override;
  void OnRewardAdded() override;
};

}  // namespace tutorial
