#pragma once

#include <string>

#include "presentation/common.h"

namespace presentation {

/// The wait for a rewarded video, for whatever offers one. Its owner holds it as a member and polls it every frame:
///
///     void Chest::Clicked(const Pointer&) { m_gate.Request("DiamondChest", Bind(this, &Chest::Open)); }
///     void Chest::Update() { m_gate.Poll(); }
class RewardVideoGate {
 public:
  /// What the result of a video for some other key does to the wait. Either way that result is used up.
  enum class StrayResult { KeepsWaiting, EndsWait };

  RewardVideoGate() = default;
  explicit RewardVideoGate(StrayResult strayResult) : m_strayResult(strayResult) {}

  /// In debug mode it pays at once. When no video is ready it shows the HUD's tip and calls neither.
  void Request(std::string rewardKey, Callback onPaid, Callback onFailed = {});
  /// Leaves the app's reward result alone unless it is waiting.
  void Poll();
  bool IsWaiting() const { return m_watchAd; }

 private:
  StrayResult m_strayResult = StrayResult::KeepsWaiting;
  bool m_watchAd = false;
  std::string m_rewardKey;
  Callback m_onPaid;
  Callback m_onFailed;
};

}  // namespace presentation
