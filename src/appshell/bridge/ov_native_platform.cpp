/*
 * Holds the request logic that a platform's bridge class calls from its own overrides. Each method
 * checks shared state, builds the parameter and goes back through the virtual transport, so the
 * platform decides how an action is delivered. Play presses also use a saved preference and a
 * member flag to decide when an interstitial is due.
 */
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "engine/base/application.h"
#include "engine/storage/preferences.h"

namespace appshell {

using namespace OVNativeAction;

namespace {

constexpr const char* FIRST_PLAY_PREFERENCE = "isFirstPlay";
constexpr float PLAY_CLICK_INTERVAL = 3;
constexpr int NO_TAG = -1;

}  // namespace

void OVNative::RequestBanner(const std::string& adsId, char adSize, int x, int y) {
  if (!m_started) {
    // The return matters as much as the quit: it keeps the request from going out on an unstarted
    // bridge.
    Log::Error("OVUtils not started, quiting!");
    Application::Quit();
    return;
  }
  // The size is a char and is written as a character: size '2' at 10, 20 with id "ad1" gives
  // "2,10,20,0,0,ad1,0,0".
  CallAction_Void(_ACTION_VOID_SHOW_BANNER, fmt::format("{},{},{},0,0,{},0,0", adSize, x, y, adsId));
}

bool OVNative::AskIsInterstitialReady() { return CallAction_Retstr(ACTION_RETSTR_INTERSTITIAL_READY) == "1"; }

bool OVNative::AskIsRewardedVideoReady(const std::string& rvLockKey) {
  return CallAction_Retstr(ACTION_RETSTR_REWARDEDVIDEO_IS_READY, rvLockKey) == "1";
}

void OVNative::RequestRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) {
  // The checks run only when a handler can be told of the failure, and the network comes first so
  // that being offline is not reported as a missing video.
  if (CachedChannelName() != "AUDIT" && OnRewardedVideoNotReady) {
    if (!IsNetworkAvailable()) return OnRewardedVideoNotReady(NO_NETWORK);
    if (!IsRewardedVideoReady(false, "")) return OnRewardedVideoNotReady(NO_VIDEO);
  }
  m_lastRewardedVideoKey = rvLockKey;
  // Locks the item before playback is requested, so an earlier unlock does not carry over.
  if (resetItemLocked) SetRewardItemUnlocked(rvLockKey, false);
  CallAction_Void(ACTION_VOID_REWARDEDVIDEO_PLAY, rvLockKey);
}

void OVNative::CountPlayButtonPress(bool showsInterstitial, bool (*canClick)(const std::string&, float)) {
  if (!canClick("playClick", PLAY_CLICK_INTERVAL)) return;
  // A missing preference reads as 1, so the very first press only records itself. A later press
  // may show the interstitial, and the flag then stops repeats.
  if (Preferences::GetInt(FIRST_PLAY_PREFERENCE, 1) == 1) {
    Preferences::SetInt(FIRST_PLAY_PREFERENCE, 0);
    Preferences::Save();
  } else if (!m_isShowChartboostOnPlayButtonPlayed) {
    if (showsInterstitial) ShowInterstitial(InterstitialLocation::Startup);
    m_isShowChartboostOnPlayButtonPlayed = true;
  }
}

std::string OVNative::AskDeviceUID() {
  // Falls back to the second id only when the first answer is empty.
  const std::string advertisingId = CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL);
  return advertisingId.empty() ? CallAction_Retstr(ACTION_RETSTR_GET_IDFV_ORIGINAL) : advertisingId;
}

void OVNative::RequestMessageBox(const std::string& titleAndMessage) {
  // No answer is awaited, so the tag is -1 and the callback null; on iOS that null replaces a
  // callback kept earlier.
  CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_OK, NO_TAG, titleAndMessage, nullptr);
}

void OVNative::RequestMessageBoxYesNo(const std::string& titleAndMessage, int callbackTag, ActionCallback callback) {
  CallAction_Void_Callback(ACTION_VOID_CALLBACK_DIALOG_YESNO, callbackTag, titleAndMessage, std::move(callback));
}

}  // namespace appshell
