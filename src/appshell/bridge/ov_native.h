#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appshell/bridge/i_native.h"
#include "appshell/bridge/interstitial_location.h"

namespace appshell {

enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

/// The one object through which the app talks to the platform. Requests go out as an action code and a string; messages
/// come back as "tag#$#value#$#action" and are turned into volume changes, reward flags and events.
class OVNative : public INative {
 public:
  enum class ReviewStatus { Uninitialized = -1, NotInReview, InReview };

  /// With the key of the last video requested, and the message's tag.
  using RewardedVideoCallbackDelegate = Event<const std::string&, int>;
  using ShareResultCallbackDelegate = Event<bool, const std::string&>;
  using RateClickedCallbackDelegate = Event<>;
  using MoreGameButtonClickedCallbackDelegate = Event<>;
  using MoreGameDialogClickedCallbackDelegate = Event<>;

  static constexpr std::string_view ACTION_MESSAGE_SEPARATOR = "#$#";
  /// What OnRewardedVideoNotReady is told.
  static constexpr int NO_NETWORK = 1;
  static constexpr int NO_VIDEO = 2;

  static OVNative& Instance();

  /// True at most once in that many seconds of real time. A refused click does not lengthen the wait. The bridge keeps
  /// its own times, apart from OVHelper's.
  static bool CanClick(const std::string& key, float seconds);
  static bool CanClick(float seconds) { return CanClick("_default_", seconds); }

  RewardedVideoCallbackDelegate OnRewardedVideoStart;
  RewardedVideoCallbackDelegate OnRewardedVideoReward;
  RewardedVideoCallbackDelegate OnRewardedVideoClose;
  /// While it is set, a request that cannot be served calls this instead of going out.
  std::function<void(int reason)> OnRewardedVideoNotReady;
  Event<> OnInterstitialStart;
  Event<> OnInterstitialClose;
  Event<> OnInterstitialFail;
  Event<int> OnAdsClick;
  Event<> OnFeedListShow;
  Event<> OnFeedListHide;
  Event<> OnMoreGameShow;
  Event<> OnMoreGameHide;
  Event<> OnShowGDPRDialog;
  Event<> OnRealNameAuthenticationSuceess;
  Event<> OnRealNameAuthenticationUIClose;

  /// No message of the present platform layer raises these.
  Event<> OnBannerShow;
  Event<> OnBannerHide;
  Event<> OnChartboostParentControlCallback;
  RateClickedCallbackDelegate OnRateClickedCallback;
  MoreGameButtonClickedCallbackDelegate OnMoreGameButtonClickedCallback;
  MoreGameDialogClickedCallbackDelegate OnMoreGameDialogClickedCallback;
  ShareResultCallbackDelegate OnShareResultCallback;

  /// Once per run: a second call ends the first run early.
  virtual void Start(const std::string& packageName);
  virtual bool IsFirstRunAfterInstall();
  const std::string& CachedChannelName();

  /// The door for the platform's messages. A malformed one is dropped.
  virtual void Native_Callback(const std::string& message);
  /// False for an action that the bridge does not know.
  virtual bool HandleActionCallback(int tag, const std::string& value, int action);
  /// Calls the action of that name on every active object that has one.
  void Broadcast(const std::string& funcName);
  void Broadcast(const std::string& funcName, const std::string& param);

  /// Reward flags last for the run and are never saved.
  bool IsRewardItemUnlocked(const std::string& rvLockKey) const;
  void SetRewardItemUnlocked(const std::string& rvLockKey, bool value) { m_rewardItemUnlockedMap[rvLockKey] = value; }
  void ClearAllRewardItemUnlocked() { m_rewardItemUnlockedMap.clear(); }
  const std::string& GetLastRewardedVideoLockKey() const { return m_lastRewardedVideoKey; }

  // Advertising: ov_native_ads.cpp.
  virtual void HideBanner();
  virtual void RemoveBanner();
  bool IsBannerVisible();
  bool IsBannerReallyVisible();
  virtual void PrepareAdsFullScreen(const std::string& interstitialId);
  virtual void ShowAdsFullScreen();
  virtual bool IsInterstitialReady() { return true; }
  virtual void ShowInterstitial(InterstitialLocation location);
  virtual void ChartboostParentControlPass(bool didPass);
  virtual void ShowOrvaneCrossInterstitial();
  virtual void StartFeedList();
  virtual void ShowFeedList(float x, float y, float width, float height);
  virtual void HideFeedList();
  virtual void ShowFloatAds(float x, float y);
  virtual void HideFloaterAds();
  void TryGetNativeAdInfo();
  std::string GetNativeAdInfo();
  void ReportNativeAdShow(const std::string& nativeAdId);
  void ReportNativeAdClick(const std::string& nativeAdId);
  void SetMaxUserID(const std::string& userID);
  virtual void SetGDPRAdsConsent(bool /*hasConsent*/) {}
  virtual GDPRConsentStatus GetGDPRAdsConsent() { return GDPRConsentStatus::HAS_USER_CONSENT; }

  // The maker's other games: ov_native_ads.cpp.
  bool IsMoreGameEnabled();
  void RequestMoreGameData();
  /// Before Start it quits the app.
  void UpdateMoreGameData(const std::string& thisAppId);
  void ShowMoreGameButton(int x, int y, int w, int h, const std::string& thisAppId, const std::string& defUrl,
                          char textColor, bool clickCallback);
  void HideMoreGameButton();
  void ShowMoreGameDialog(const std::string& thisAppId, const std::string& defUrl);
  void ReportMoreGameShow(const std::string& param);
  void ReportMoreGameClick(const std::string& param);
  void NavigateToMiniGame(const std::string& packageId);
  void InvokeMoreGameEvent(bool isShow) { (isShow ? OnMoreGameShow : OnMoreGameHide).Raise(); }
  /// Empty by design: the app draws its own promotions, so the platform has nothing to do for these.
  void InitPromote() {}
  void ShowPromoteInter() {}
  void ShowMoreGame() {}
  void HideMoreGame() {}

  // Links, dialogs, sharing, rating and the platform's other services: ov_native_services.cpp.
  virtual void OpenURL(const std::string& url, bool openInApp);
  /// A vertical bar parts the title from the message.
  virtual void ShowMessageBox(const std::string& /*titleAndMessage*/) {}
  void ShowMessageBox(const std::string& title, const std::string& message);
  virtual void ShowMessageBoxYesNo(const std::string& /*titleAndMessage*/, int /*callbackTag*/, ActionCallback) {}
  void ShowMessageBoxYesNo(const std::string& title, const std::string& message, int callbackTag,
                           ActionCallback callback);
  void ShowAwardDialog(const std::string& thisAppId, const std::string& url);
  void ShowForParentDialog(const std::string& thisAppId, const std::string& url);
  virtual void SendEMail(const std::string& toAddress, const std::string& subject, const std::string& content,
                         const std::string& attachment);
  virtual void SendEMail(const std::string& allInOne);
  virtual void FacebookUploadPhoto(const std::string& photoFileName, const std::string& description,
                                   const std::string& facebookId);
  virtual void SharePhoto(const std::string& photoFileName, const std::string& description,
                          const std::string& facebookId);
  virtual void RichSharePhoto(const std::string& photoFileName, const std::string& description, const std::string& url,
                              const std::string& hashTag);
  virtual void CallRating(bool prompt, const std::string& title, const std::string& msg, const std::string& rateUrl,
                          bool newVersionRateAgain);
  virtual void CheckRatingOnStartup(const std::string& title, const std::string& msg, const std::string& rateUrl,
                                    bool again);
  virtual void PromptForRating(const std::string& title, const std::string& msg, const std::string& rateUrl,
                               bool again);
  virtual void SetRateClickCallbackEnabled(bool enabled);
  virtual void RateDoRating(const std::string& rateUrl);
  ReviewStatus IsInReviewStatus();
  virtual void ShowARCamera(int callbackTag, const std::string& topFileName, bool topTouchAble, bool topFullscreen,
                            bool bgTouchAble, bool bgFullscreen, ActionCallback callback, bool cameraFrame,
                            const std::string& otherParams);
  virtual void RegisterNotification();
  virtual void ClearAllLocalNotifications();
  /// A week of reminders. Each argument holds alternatives parted by "|||".
  void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                   const std::string& day468Msg);
  static std::string getRandomString(const std::string& alternatives);
  virtual void GameCenterLogin();
  virtual void GameCenterShowLeaderBoard();
  virtual void GameCenterShowAchievement();
  virtual void GameCenterSubmitScore(std::int64_t score, const std::string& category);
  virtual void GameCenterSubmitAchievement(float percent, const std::string& achievement);
  virtual void UmengEvent(const std::string& eventId, const std::vector<std::string>& values);
  void ShowHuaweiSignInButton();
  void HideHuaweiSignInButton();
  virtual void Login() {}
  virtual int GetUserLevel() { return 0; }
  virtual void InstallShortcut(const std::string& /*msg*/) {}
  virtual void PlayUIImpactFeedback(int /*type*/) {}
  virtual bool CheckPermission(const std::string& /*permission*/) { return false; }
  virtual void RequestCameraPermission() {}

  // The app, the device and its files: ov_native_device.cpp.
  virtual std::string GetThisAppVerName();
  std::string GetPackageName();
  std::string GetAppBundleID() { return GetPackageName(); }
  virtual std::string GetDeviceType() { return "unknown"; }
  virtual std::string GetDeviceModel();
  virtual std::string GetMeridianStyleDeviceType() { return {}; }
  virtual std::string GetDeviceUID();
  std::string GetLocaleCountryCode();
  bool IsNetworkAvailable() const;
  bool IsWifiNetworkAvailable() const;
  bool IsAndroidNotchSupport() const;
  virtual bool HasIDFA() { return false; }
  bool IsIPhone() const { return false; }
  bool IsIPad() const { return false; }
  bool IsIphoneXSeries() const { return false; }
  bool IsIPhone5() const { return false; }
  bool IsIosLowPerformanceDevice() const { return false; }
  bool IsIosLowPerformanceDeviceIPad2() const { return false; }
  bool IsIosLowPerformanceDeviceIPad2Mini1() const { return false; }
  bool IsIosRetina() const { return false; }
  float getIOSDisplayScaleTimes() const { return 1; }
  float GetDeviceOSVersion() const { return 0; }

  /// A folder within the data folder, which is created; the path ends in "/".
  virtual std::string GetWritableFolderPath(const std::string& folder);
  virtual std::string GetCachesFolderPath(const std::string& folder) { return GetWritableFolderPath(folder); }
  /// A path that does not name the data folder counts from there. Failures are logged.
  virtual bool IsPathExist(const std::string& path);
  virtual bool CreatePath(const std::string& path);
  virtual bool WriteFile(const std::string& path, std::string_view bytes);
  virtual bool WriteFileString(const std::string& path, const std::string& content) { return WriteFile(path, content); }
  virtual std::optional<std::string> ReadFile(const std::string& path);
  virtual std::optional<std::string> ReadFileString(const std::string& path) { return ReadFile(path); }
  virtual void DeleteFile(const std::string& path);

 protected:
  /// Start without its line in the log.
  void MarkStarted();

  // The requests that the platforms' bridges send alike: ov_native_platform.cpp.
  /// Before the bridge's start it quits the app.
  void RequestBanner(const std::string& adsId, char adSize, int x, int y);
  bool AskIsInterstitialReady();
  bool AskIsRewardedVideoReady(const std::string& rvLockKey);
  /// Tells OnRewardedVideoNotReady instead, where it is set and no video can come.
  void RequestRewardedVideo(const std::string& rvLockKey, bool resetItemLocked);
  /// The first press of Play in a run is free; a later one may bring one interstitial, if the bridge shows them.
  /// Presses within 3 s of the last counted one are ignored, by the debounce given.
  void CountPlayButtonPress(bool showsInterstitial, bool (*canClick)(const std::string&, float) = &OVNative::CanClick);
  /// The advertising identifier, or the vendor's.
  std::string AskDeviceUID();
  void RequestMessageBox(const std::string& titleAndMessage);
  void RequestMessageBoxYesNo(const std::string& titleAndMessage, int callbackTag, ActionCallback callback);

  bool m_started = false;
  std::string m_lastRewardedVideoKey;
  ActionCallback m_lastCallbackDelegate;

 private:
  bool HandleAdMessage(int tag, const std::string& value, int action);
  bool HandleServiceMessage(int action);

  std::string m_cachedChannelName;
  std::map<std::string, bool> m_rewardItemUnlockedMap;
  /// When each debounce key last let a click through.
  static inline std::map<std::string, double> s_canClickLastTimeMap;
  bool m_isShowChartboostOnPlayButtonPlayed = false;
};

}  // namespace appshell
