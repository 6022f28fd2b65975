#pragma once

#include <string_view>

#include "home/common.h"
#include "presentation/popups/reward_video_gate.h"

namespace presentation {
class AnimatableButton;
}

namespace home {

class GenericTimerUI;

/// Offers a rewarded video that shortens a gift box's wait. One is made for each use.
class PopupGiftBoxAD final : public Component {
 public:
  static constexpr const char* REWARD_KEY = "GiftBox_ReduceTimeLeft";
  static void Describe(Fields<PopupGiftBoxAD>& fields);

  /// A video has paid.
  Event<> OnFinished;

  /// The callback is also called when the wait runs out while the popup is open.
  void ShowPopup(Callback onAdWatchedCallback, std::string_view skin, int totalDuration, int timeLeft);
  void ClosePopup();

 private:
  void Created() override;
  void Update() override;

  void WatchAd();
  void Finish() { OnFinished.Raise(); }

  Ref<presentation::AnimatableButton> m_watchAdButton;
  Ref<presentation::AnimatableButton> m_quitButton;
  Ref<Object> m_board;
  Ref<Object> m_godRays;
  Ref<GenericTimerUI> m_beforeTimer;
  Ref<GenericTimerUI> m_afterTimer;

  Vec3 m_boardScale{1};
  presentation::RewardVideoGate m_gate{presentation::RewardVideoGate::StrayResult::EndsWait};
};

}  // namespace home
