/*
 * Starts the bridge as soon as it is created, then listens for rewarded videos that close. Each
 * close overwrites the single slot successKey, which stays set until ResetSuccessKey clears it or
 * another video closes.
 */
#include "appshell/app/orvane_game_manager.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/app/common_template.h"
#include "appshell/bridge/ov_native.h"

namespace appshell {

namespace {

constexpr int BRIDGE_VERSION = 2;
constexpr double LONG_ABSENCE_SECONDS = 90;

}  // namespace

void OrvaneGameManager::Created() {
  s_instance = this;
  Owner().KeepAcrossLoads();

  OVNative& bridge = OVNative::Instance();
  const CommonTemplate* channel = CommonTemplate::Tem({bridge.GetChannelName()});
  // A channel without a row in the table starts the bridge with an empty package name.
  bridge.Start(channel ? channel->PACKAGE_NAME : "");
  bridge.SetOrvaneNativeAndroidVersion(BRIDGE_VERSION);
}

void OrvaneGameManager::Started() {
  OVNative::Instance().OnRewardedVideoClose.Add(this, &OrvaneGameManager::OnRewardedVideoClose);
}

void OrvaneGameManager::ApplicationPaused(bool isPaused) {
  if (isPaused) {
    // Compared on return: 91 seconds away asks for an interstitial, exactly 90 does not.
    m_enterBackgroundTime = WallClock::Now();
  } else if (WallClock::Now().SecondsSince(m_enterBackgroundTime) > LONG_ABSENCE_SECONDS) {
    AdUtils::ShowInterstitial(InterstitialLocation::Default);
  }
}

void OrvaneGameManager::OnRewardedVideoClose(const std::string& key, int) {
  // Closing alone does not count as success; the key must be unlocked by then.
  successKey = AdUtils::IsRewardItemUnlocked(key) ? key : failedKey;
}

}  // namespace appshell
