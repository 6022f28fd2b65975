#pragma once

#include <string>

#include "presentation/rigs/rig_animation_base.h"
#include "world/common.h"

namespace world {

enum class ShipAnimation { Idle, Swim };

/// Plays a ship's rig, and knows where its deck is.
class ShipAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<ShipAnimations>& fields);

  Ref<Object> travellersHandle;

  void PlayAnimationLoop(ShipAnimation animation);
  /// Loops it, and calls back after that many times round.
  void PlayAnimation(ShipAnimation animation, int durationMultiplier, Callback onFinishCallback);
  /// Loops it on top, until the timed animation ends.
  void PlayAdditionalAnimation(ShipAnimation animation, bool stopWithFirstAnimation);
  void StopAdditionalAnimation();
  std::string GetAnimationString(ShipAnimation animation) const;

 private:
  Routine FinishAfter(float seconds);

  std::string m_idle = "Idle";
  std::string m_swim = "Swim";

  Routine m_timedAnimation;
  Event<> m_cachedCallback;
};

}  // namespace world
