#pragma once

#include <string>
#include <string_view>

#include "appshell/common.h"
#include "engine/base/wall_clock.h"

namespace appshell {

/// Starts the bridge, keeps the outcome of the last rewarded video, and asks for an interstitial after a long absence.
/// It stands in the first scene alone and lives for the whole run.
class OrvaneGameManager final : public Component {
 public:
  static constexpr std::string_view failedKey = "GetFreeFailed";
  /// The key of a video that paid, failedKey, or empty. There is one slot: the gate that reads it resets it.
  static inline std::string successKey;

  static Ref<OrvaneGameManager> Instance() { return s_instance; }

  static bool CheckRewardSuccessful(std::string_view key) { return successKey == key; }
  static bool RewardFailed() { return successKey == failedKey; }
  static void ResetSuccessKey() { successKey.clear(); }

 private:
  void Created() override;
  void Started() override;
  void ApplicationPaused(bool isPaused) override;

  void OnRewardedVideoClose(const std::string& key, int tag);

  static inline Ref<OrvaneGameManager> s_instance;

  DateTime m_enterBackgroundTime = WallClock::Now();
};

}  // namespace appshell
