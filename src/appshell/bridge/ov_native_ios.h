/*
 * Binds the bridge's operations to iOS by overriding the virtual calls of the base class. Short
 * overrides forward to the base's shared Ask and Request methods, which come back through the
 * transport calls declared here. The store name and channel are fixed text, and the Android
 * settings have no effect.
 */
#pragma once

#include <string>

#include "appshell/bridge/ov_native.h"

namespace appshell {

/// The bridge on iOS. Its transport sends nothing and answers "unknown": the native side of iOS is not built here.
class OVNative_IOS : public OVNative {
 public:
  void CallAction_Void(int /*actiontype*/, const std::string& /*param*/ = "") override {}
  // The fixed answer shapes what callers see: it is not "1", so the readiness questions come out
  // false, and it is not a number, so the review status reads as uninitialized.
  std::string CallAction_Retstr(int /*actiontype*/, const std::string& /*param*/ = "") override { return "unknown"; }
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                ActionCallback callbackDelegate) override;

  void SetOrvaneNativeAndroidVersion(int /*version*/) override {}
  bool IsUseNewAndroidAdRule() override { return false; }
  std::string GetChannelName() override { return "APP_STORE"; }
  std::string GetPlatformStoreName() override { return "iOS"; }
  std::string GetDeviceType() override;
  std::string GetMeridianStyleDeviceType() override;
  std::string GetDeviceOSFullname() override;
  std::string GetDeviceUID() override { return AskDeviceUID(); }
  bool HasIDFA() override;

  void StartBanner() override;
  // Ends in CallAction_Void, but only once the bridge has started; before that the base quits the
  // application.
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override { RequestBanner(adsId, adSize, x, y); }
  Vec2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override { return AskIsInterstitialReady(); }
  // The true lets the shared press counter show an interstitial; with false it would only keep
  // count.
  void ShowInterstitialOnPlayButton() override { CountPlayButtonPress(true); }
  // The first argument is ignored; only the key goes into the question.
  bool IsRewardedVideoReady(bool, const std::string& rvLockKey) override { return AskIsRewardedVideoReady(rvLockKey); }
  void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) override {
    RequestRewardedVideo(rvLockKey, resetItemLocked);
  }

  using OVNative::ShowMessageBox;
  using OVNative::ShowMessageBoxYesNo;
  // Overriding the one-string forms would hide the base's overloads with separate title and
  // message, hence the using declarations above.
  void ShowMessageBox(const std::string& titleAndMessage) override { RequestMessageBox(titleAndMessage); }
  void ShowMessageBoxYesNo(const std::string& titleAndMessage, int callbackTag, ActionCallback callback) override {
    RequestMessageBoxYesNo(titleAndMessage, callbackTag, std::move(callback));
  }
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  /// The sound plays only if its file lies in the folder above the app's data folder.
  void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override;
  void SaveTextureToSystemAlbum(const Bitmap& texture, const std::string& folderName) override;
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;
  void SetGDPRAdsConsent(bool hasConsent) override;
  GDPRConsentStatus GetGDPRAdsConsent() override;
  void PlayUIImpactFeedback(int type) override;
};

}  // namespace appshell
