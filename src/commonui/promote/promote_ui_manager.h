#pragma once

#include <vector>

#include "appshell/bridge/ov_ad_utils.h"
#include "commonui/common.h"

namespace commonui {

class MoreGameBigButton;

/// Keeps the big more-games buttons out of the way while a banner or an interstitial shares the screen with them, and
/// shows our own interstitial or else asks the ad service for one.
class PromoteUIManager {
 public:
  static constexpr const char* GOOGLE_PLAY = "GOOGLE_PLAY";
  /// "InterstitialPanel{Vid|Pic}_{L|P}".
  static constexpr const char* TEMPLATE_FORMAT = "InterstitialPanel{}_{}";

  /// Only on that store's builds. A second call subscribes the handlers once more.
  static void InitCallback();
  static void CheckMoreGameStatus();
  /// Hides the visible big buttons while more than one thing is shown, and brings them back when nothing is.
  static void CheckAdStatus();
  static bool isMoreGameCanShow();
  /// One time in four our own interstitial, otherwise, or when there is none, the ad service's.
  static void ShowAds(appshell::OVAdUtils::ChartboostLevel location);
  /// False while one is on screen, or when no offer is ready.
  static bool ShowInterstitial();

  static Ref<Object> InterstitialObject() { return instertitialObject; }
  static int ShowCount() { return showCount; }

 private:
  static void OnBannerShow();
  static void OnBannerHide();
  static void OnInterstitialStart();
  static void OnInterstitialStop();
  static void OnMoreGameShow();
  static void OnMoreGameHide();

  static inline Ref<Object> instertitialObject;
  static inline bool isBannerShow = false;
  static inline bool isMoreGameShow = false;
  static inline bool isInterstitialShow = false;
  static inline std::vector<Ref<MoreGameBigButton>> moregameScripts;
  static inline std::vector<Ref<MoreGameBigButton>> closedScripts;
  static inline int showCount = 0;
};

}  // namespace commonui
