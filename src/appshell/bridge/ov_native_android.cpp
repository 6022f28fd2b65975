#include "appshell/bridge/ov_native_android.h"

#include "appshell/bridge/android_layer.h"
#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_helper.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/capture/ov_capture_helper.h"
#include "engine/base/application.h"
#include "engine/base/wall_clock.h"
#include "engine/render/bitmap.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"

namespace appshell {

using namespace OVNativeAction;

namespace {

constexpr const char* NEW_VERSION_PREFERENCE = "IsNewOrvaneAndroidNativeVersion";

}  // namespace

void OVNative_Android::CallAction_Void(int actiontype, const std::string& param) {
  AndroidLayer::Current().android_callaction_void(actiontype, param);
}

std::string OVNative_Android::CallAction_Retstr(int actiontype, const std::string& param) {
  return AndroidLayer::Current().android_callaction_retstring(actiontype, param);
}

void OVNative_Android::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                                ActionCallback callbackDelegate) {
  m_lastCallbackDelegate = std::move(callbackDelegate);
  AndroidLayer::Current().android_callaction_void_callback(actiontype, callbackTag, param);
}

void OVNative_Android::Start(const std::string& packageName) {
  Log::Info("OVNative_Android:Start>packageName:{}", packageName);
  MarkStarted();
}

void OVNative_Android::SetOrvaneNativeAndroidVersion(int version) {
  if (CallAction_Retstr(_ACTION_RETSTR_ORVANE_ANDROID_NATIVE_VERSION, std::to_string(version)) == ACTION_RESULT_YES) {
    Preferences::SetInt(NEW_VERSION_PREFERENCE, 1);
  }
}

bool OVNative_Android::IsUseNewAndroidAdRule() { return Preferences::GetInt(NEW_VERSION_PREFERENCE) == 1; }

std::string OVNative_Android::GetChannelName() { return CallAction_Retstr(_ACTION_RETSTR_GET_ORVANE_CHANNEL_NAME); }

std::string OVNative_Android::GetPlatformStoreName() {
  if (!m_storeName) m_storeName = CallAction_Retstr(_ACTION_RETSTR_GET_PLATFORM_STORE_NAME);
  return *m_storeName;
}

std::string OVNative_Android::GetDeviceType() { return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_TYPE); }

std::string OVNative_Android::GetMeridianStyleDeviceType() {
  return CallAction_Retstr(_ACTION_RETSTR_GET_MERIDIAN_STYLE_DEVICE);
}

std::string OVNative_Android::GetDeviceOSFullname() { return CallAction_Retstr(_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME); }

std::string OVNative_Android::GetDeviceUID() { return AskDeviceUID(); }

int OVNative_Android::GetUserLevel() {
  const std::string level = CallAction_Retstr(_ACTION_RETSTR_USER_INFO);
  return level == "1" || level == "2" || level == "3" ? std::stoi(level) : 0;
}

void OVNative_Android::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  RequestBanner(adsId, adSize, x, y);
}

Vec2 OVNative_Android::GetBannerRealSize(char adSize) {
  // The answer reads "{728,90}".
  return OVHelper::ParsePositionString(CallAction_Retstr(_ACTION_RETSTR_GET_BANNER_REAL_SIZE, std::string(1, adSize)));
}

bool OVNative_Android::IsInterstitialReady() { return AskIsInterstitialReady(); }

void OVNative_Android::ShowInterstitialOnPlayButton() { CountPlayButtonPress(true); }

bool OVNative_Android::IsRewardedVideoReady(bool, const std::string& rvLockKey) {
  return AskIsRewardedVideoReady(rvLockKey);
}

void OVNative_Android::ShowRewardedVideo(const std::string& rvLockKey, bool resetItemLocked) {
  RequestRewardedVideo(rvLockKey, resetItemLocked);
}

void OVNative_Android::ShowMessageBox(const std::string& titleAndMessage) { RequestMessageBox(titleAndMessage); }

void OVNative_Android::ShowMessageBoxYesNo(const std::string& titleAndMessage, int callbackTag,
                                           ActionCallback callback) {
  RequestMessageBoxYesNo(titleAndMessage, callbackTag, std::move(callback));
}

void OVNative_Android::OpenURL(const std::string& url, bool openInApp) {
  CallAction_Void(ACTION_VOID_OPENURL, openInApp ? url + std::string(IN_APP_SUFFIX) : url);
}

void OVNative_Android::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  CallRating(false, title, msg, rateUrl, false);
}

void OVNative_Android::AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                            const std::string& soundFileName) {
  CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_ADD,
                  fmt::format("{}|{}|{}|{}", notifiText, waitSecond, BridgeText::Flag(clearAllNotifi), soundFileName));
}

void OVNative_Android::SaveTextureToSystemAlbum(const Bitmap& texture, const std::string& folderName) {
  SaveToAlbum(folderName,
              [&](const std::filesystem::path& path) { return SafeFile::Write(path, texture.EncodePng()); });
}

void OVNative_Android::SaveLastScreenshotToSystemAlbum(const std::string& folderName) {
  SaveToAlbum(folderName, [](const std::filesystem::path& path) {
    return OVCaptureHelper::SaveLastScreenshot(path.string(), false);
  });
}

void OVNative_Android::SaveToAlbum(const std::string& folderName,
                                   const std::function<bool(const std::filesystem::path&)>& write) {
  const std::filesystem::path album = CallAction_Retstr(ACTION_RETSTR_GET_ALBUM_PATH, folderName);
  if (album.empty()) {
    Log::Warning("The platform has no photo album");
    return;
  }
  const auto [year, month, day, hour, minute, second] = WallClock::Now().ToCalendar();
  const std::filesystem::path path =
      album / fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}.png", year, month, day, hour, minute, second);
  if (!write(path)) return;
  CallAction_Void(ACTION_VOID_RESCAN_MEDIA_FILE, path.string());
  CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM);
}

void OVNative_Android::PlayUIImpactFeedback(int type) {
  CallAction_Void(_ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

bool OVNative_Android::CheckPermission(const std::string& permission) {
  return CallAction_Retstr(_ACTION_RETSTR_HAS_PERMISSION, permission) == ACTION_RESULT_YES;
}

void OVNative_Android::RequestCameraPermission() {
  CallAction_Void(_ACTION_VOID_REQUEST_PERMISSION, "android.permission.CAMERA");
}

}  // namespace appshell
