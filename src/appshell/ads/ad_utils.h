#pragma once

#include <string>

#include "appshell/bridge/interstitial_location.h"
#include "appshell/common.h"

namespace appshell {

/// All that the game knows of advertising: banners, interstitials and rewarded videos.
class AdUtils {
 public:
  enum class AdsPosition { Top, Bottom };

  /// That of the last banner request, whoever made it.
  static inline AdsPosition adsPos = AdsPosition::Top;

  /// Quits the app unless OrvaneGameManager has started the bridge.
  static void ShowBanner(AdsPosition adPos);
  static void HideBanner();
  static bool IsBannerRealVisibled();
  /// In pixels; zero while no banner is on the screen.
  static Vec2 GetBannerRealSize();

  static void ShowInterstitial(InterstitialLocation location);

  static bool IsRewardVideoReady();
  /// Returns at once. The outcome arrives in OrvaneGameManager::successKey.
  static void PlayRewardVideo(const std::string& key);
  static bool IsRewardItemUnlocked(const std::string& key);
  static void SetRewardItemUnlocked(const std::string& key, bool value);
};

}  // namespace appshell
