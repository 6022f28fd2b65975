/*
 * Turns bridge calls on iOS into an action number plus one text parameter, and reads text answers
 * back into typed values. Several values share one parameter, so their order and separator are
 * part of what each action expects. Album saves first go through the capture helper, which writes
 * a PNG whose path is then sent.
 */
#include "appshell/bridge/ov_native_ios.h"

#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_native_action.h"
#include "appshell/bridge/ov_native_h5.h"
#include "appshell/capture/ov_capture_helper.h"
#include "engine/render/texture.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"

namespace appshell {

using namespace OVNativeAction;

// Only the newest callback is kept: a later request replaces it, and the action, tag and parameter
// are not used.
void OVNative_IOS::CallAction_Void_Callback(int, int, const std::string&, ActionCallback callbackDelegate) {
  m_lastCallbackDelegate = std::move(callbackDelegate);
}

std::string OVNative_IOS::GetDeviceType() { return CallAction_Retstr(ACTION_RETSTR_GET_DEVICE_TYPE); }

std::string OVNative_IOS::GetMeridianStyleDeviceType() {
  return CallAction_Retstr(_ACTION_RETSTR_GET_MERIDIAN_STYLE_DEVICE);
}

std::string OVNative_IOS::GetDeviceOSFullname() { return CallAction_Retstr(_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME); }

bool OVNative_IOS::HasIDFA() { return !CallAction_Retstr(ACTION_RETSTR_GET_IDFA_ORIGINAL).empty(); }

void OVNative_IOS::StartBanner() { CallAction_Void(_ACTION_VOID_START_BANNER); }

Vec2 OVNative_IOS::GetBannerRealSize(char adSize) { return OVNative_H5::StandardBannerSize(adSize); }

void OVNative_IOS::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  CallAction_Void(_ACTION_VOID_FIRST_TIME_RATE, fmt::format("{},{},{}", title, msg, rateUrl));
}

void OVNative_IOS::AddLocalNotification(const std::string& notifiText, float waitSecond, bool clearAllNotifi,
                                        const std::string& soundFileName) {
  // A missing sound file leaves the fourth field empty, but its separator stays, so the parameter
  // still has four fields.
  const bool hasSound = !soundFileName.empty() && IsFile(Folders::Persistent().parent_path() / soundFileName);
  CallAction_Void(_ACTION_VOID_LOCAL_NOTIFI_ADD,
                  fmt::format("{}|{}|{}|{}", notifiText, waitSecond, BridgeText::Flag(clearAllNotifi),
                              hasSound ? soundFileName : ""));
}

// The folder name is ignored. The helper reuses one temporary file name, so the next save
// overwrites this picture.
void OVNative_IOS::SaveTextureToSystemAlbum(const Bitmap& texture, const std::string&) {
  CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, OVCaptureHelper::SaveTextureToTemporaryFolderPath(Texture(texture)));
}

void OVNative_IOS::SaveLastScreenshotToSystemAlbum(const std::string&) {
  // With no screenshot to save the result is empty and no album request goes out.
  const std::optional<std::string> path = OVCaptureHelper::SaveLastScreenshot(false);
  if (path && !path->empty()) CallAction_Void(ACTION_IOS_SAVEPHOTO_TO_ALBUM, *path);
}

void OVNative_IOS::SetGDPRAdsConsent(bool hasConsent) {
  CallAction_Void(_ACTION_VOID_SET_GDPR_CONSENT, BridgeText::Flag(hasConsent));
}

GDPRConsentStatus OVNative_IOS::GetGDPRAdsConsent() {
  const std::string answer = CallAction_Retstr(_ACTION_RETSTR_GDPR_CONSENT);
  // "00" and "01" both mean the SDK is not ready, "10" is a refusal, and what remains counts as
  // consent.
  if (answer == "00" || answer == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
  return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

void OVNative_IOS::PlayUIImpactFeedback(int type) {
  CallAction_Void(_ACTION_VOID_UI_IMPACT_FEEDBACK, std::to_string(type));
}

}  // namespace appshell
