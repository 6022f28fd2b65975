#pragma once

#include <functional>
#include <string>

#include "appshell/bridge/ov_native.h"

namespace appshell {

/// The bridge of a web build. Its page answers no request, so most of the facade does nothing here.
class OVNative_H5 : public OVNative {
 public:
  /// What a string request gets; the page itself answers "unknown".
  using Answer = std::function<std::string(int actiontype, const std::string& param)>;

  /// Which site the page runs on, lower case.
  static inline std::string WebGL_Platform = "browser";

  /// Asks the page which site it runs on.
  explicit OVNative_H5(Answer answer = nullptr);

  void CallAction_Void(int actiontype, const std::string& param = "") override;
  std::string CallAction_Retstr(int actiontype, const std::string& param = "") override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                ActionCallback callbackDelegate) override;

  void SetOrvaneNativeAndroidVersion(int /*version*/) override {}
  bool IsUseNewAndroidAdRule() override { return false; }
  std::string GetChannelName() override;
  std::string GetPlatformStoreName() override { return "H5"; }
  std::string GetDeviceOSFullname() override { return ""; }
  std::string GetDeviceType() override;
  std::string GetDeviceUID() override;

  /// Not available on the web: they throw.
  void StartBanner() override;
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;

  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  Vec2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override { return AskIsInterstitialReady(); }
  /// Counts the press by OVHelper's debounce.
  void ShowInterstitialOnPlayButton() override;
  bool IsRewardedVideoReady(bool, const std::string& rvLockKey) override { return AskIsRewardedVideoReady(rvLockKey); }
  void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) override {
    RequestRewardedVideo(rvLockKey, resetItemLocked);
  }

  void FirstTimeRating(const std::string&, const std::string&, const std::string&) override {}
  void AddLocalNotification(const std::string&, float, bool, const std::string&) override {}
  void SaveTextureToSystemAlbum(const Bitmap&, const std::string&) override {}

  /// The standard sizes of banners by their size character, in pixels.
  static Vec2 StandardBannerSize(char adSize);

 private:
  Answer m_answer;
};

}  // namespace appshell
