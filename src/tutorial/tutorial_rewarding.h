#pragma once

#include <string>

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialReward;

/// A step that drops one pickup and is done when the creature has collected it.
class TutorialRewarding final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialRewarding>& fields);

  void Initialize() override;
  /// Drops the pickup and begins at once.
  void SetToWaiting() override;

  Ref<TutorialReward> Reward() const { return m_reward; }

 private:
  void OnRewardCollected();

  std::string tutorialFunnelTrackerActionName;
  Ref<TutorialReward> m_reward;
};

}  // namespace tutorial
