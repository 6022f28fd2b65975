#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "appshell/bridge/ov_native.h"

namespace appshell {

/// The bridge as it runs on Android, where every request goes to the AndroidLayer.
class OVNative_Android final : public OVNative {
 public:
  /// What an address that is to open inside the app ends with.
  static constexpr std::string_view IN_APP_SUFFIX = "|||1";

  /// No message of the present platform layer raises it.
  static inline Event<bool> OnRequestCameraPermissionCallback;

  void CallAction_Void(int actiontype, const std::string& param = "") override;
  std::string CallAction_Retstr(int actiontype, const std::string& param = "") override;
  void CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                ActionCallback callbackDelegate) override;

  void Start(const std::string& packageName) override;
  void SetOrvaneNativeAndroidVersion(int version) override;
  bool IsUseNewAndroidAdRule() override;

  std::string GetChannelName() override;
  std::string GetPlatformStoreName() override;
  std::string GetDeviceType() override;
  std::string GetMeridianStyleDeviceType() override;
  std::string GetDeviceOSFullname() override;
  std::string GetDeviceUID() override;
  int GetUserLevel() override;

  void StartBanner() override {}
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  Vec2 GetBannerRealSize(char adSize) override;
  bool IsInterstitialReady() override;
  void ShowInterstitialOnPlayButton() override;
  bool IsRewardedVideoReady(bool removeRewardedVideoByAdsRemoved, const std::string& rvLockKey) override;
  void ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) override;

  using OVNative::ShowMessageBox;
  using OVNative::ShowMessageBoxYesNo;
  void ShowMessageBox(const std::string& titleAndMessage) override;
  void ShowMessageBoxYesNo(const std::string& titleAndMessage, int callbackTag, ActionCallback callback) override;
  void OpenURL(const std::string& url, bool openInApp) override;
  void FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) override;
  void AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override;
  void SaveTextureToSystemAlbum(const Bitmap& texture, const std::string& folderName) override;
  void SaveLastScreenshotToSystemAlbum(const std::string& folderName) override;
  void PlayUIImpactFeedback(int type) override;
  bool CheckPermission(const std::string& permission) override;
  void RequestCameraPermission() override;

 private:
  /// Has a new picture of the album written, and tells the platform of it if that worked.
  void SaveToAlbum(const std::string& folderName, const std::function<bool(const std::filesystem::path&)>& write);

  std::optional<std::string> m_storeName;
};

}  // namespace appshell
