#pragma once

#include <functional>
#include <string>

#include "appshell/common.h"

namespace engine {
class Bitmap;
}

namespace appshell {

/// What each platform's bridge must supply in a way of its own. OVNative builds everything else on it.
class INative {
 public:
  /// Gets a message's tag and value.
  using ActionCallback = std::function<void(int tag, const std::string& value)>;

  virtual ~INative() = default;

  /// The transport: an action code of OVNativeAction and one string.
  virtual void CallAction_Void(int actiontype, const std::string& param = "") = 0;
  virtual std::string CallAction_Retstr(int actiontype, const std::string& param = "") = 0;
  /// The callback replaces any earlier one, and gets every later message that the bridge does not know.
  virtual void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                        ActionCallback callbackDelegate) = 0;

  virtual void SetOrvaneNativeAndroidVersion(int version) = 0;
  virtual bool IsUseNewAndroidAdRule() = 0;

  /// The store's key in CommonTemplate. Asks the platform every time.
  virtual std::string GetChannelName() = 0;
  virtual std::string GetPlatformStoreName() = 0;
  virtual std::string GetDeviceOSFullname() = 0;

  virtual void StartBanner() = 0;
  /// Takes the sizes and positions of OVNativeConstants. Before the bridge's start it quits the app.
  virtual void ShowBanner(const std::string& adsId, char adSize, int x, int y) = 0;
  /// In pixels.
  virtual Vec2 GetBannerRealSize(char adSize) = 0;
  virtual void ShowInterstitialOnPlayButton() = 0;
  virtual bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, const std::string& rvLockKey) = 0;
  /// The outcome arrives later, as the rewarded-video events.
  virtual void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) = 0;

  virtual void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) = 0;
  virtual void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                    const std::string& soundFileName) = 0;
  virtual void SaveTextureToSystemAlbum(const Bitmap& texture, const std::string& folderName) = 0;
  /// The last screenshot of OVCaptureHelper.
  virtual void SaveLastScreenshotToSystemAlbum(const std::string& folderName) = 0;
};

}  // namespace appshell
