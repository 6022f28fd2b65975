/*
 * Starts a rewarded video and matches the app's shared result to the request that waits for it.
 * Request stores the key and both callbacks, and Poll later reads the result, uses it up and calls
 * one of them.
 */
#include "presentation/popups/reward_video_gate.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/app/orvane_game_manager.h"
#include "core/foundation/config.h"
#include "presentation/hud/ui.h"

namespace presentation {

using appshell::AdUtils;
using appshell::OrvaneGameManager;

void RewardVideoGate::Request(std::string rewardKey, Callback onPaid, Callback onFailed) {
  if (core::Config::DEBUG) {
    m_watchAd = false;
    if (onPaid) onPaid();
    return;
  }
  if (!AdUtils::IsRewardVideoReady()) {
    UI::ShowTip(UI::Tip::NotReady);
    return;
  }
  m_watchAd = true;
  m_rewardKey = std::move(rewardKey);
  m_onPaid = std::move(onPaid);
  m_onFailed = std::move(onFailed);
  AdUtils::PlayRewardVideo(m_rewardKey);
}

void RewardVideoGate::Poll() {
  // An empty key means that no result has come yet.
  if (!m_watchAd || OrvaneGameManager::successKey.empty()) return;
  const bool isPaid = OrvaneGameManager::CheckRewardSuccessful(m_rewardKey);
  const bool hasFailed = OrvaneGameManager::RewardFailed();
  // Reset only after both checks above have read the result.
  OrvaneGameManager::ResetSuccessKey();
  if (!isPaid && !hasFailed) {
    m_watchAd = m_strayResult == StrayResult::KeepsWaiting;
    return;
  }
  // Cleared before the answer runs, or a request made inside it would lose its wait.
  m_watchAd = false;
  // A copy, because it may make the next request.
  if (const Callback answer = isPaid ? m_onPaid : m_onFailed) answer();
}

}  // namespace presentation
