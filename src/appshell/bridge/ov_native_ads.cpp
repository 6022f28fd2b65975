#include "appshell/bridge/bridge_text.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_action.h"
#include "engine/base/application.h"

namespace appshell {

using namespace OVNativeAction;

void OVNative::HideBanner() { CallAction_Void(_ACTION_VOID_HIDE_BANNER); }
void OVNative::RemoveBanner() { CallAction_Void(_ACTION_VOID_REMOVE_BANNER); }
bool OVNative::IsBannerVisible() { return CallAction_Retstr(_ACTION_RETSTR_BANNER_VISIBLE) == ACTION_RESULT_YES; }

bool OVNative::IsBannerReallyVisible() {
  return CallAction_Retstr(_ACTION_RETSTR_BANNER_REALLY_VISIBLE) == ACTION_RESULT_YES;
}

void OVNative::PrepareAdsFullScreen(const std::string& interstitialId) {
  CallAction_Void(_ACTION_VOID_PREPARE_ADS_FULLSCREEN, interstitialId);
}

void OVNative::ShowAdsFullScreen() { CallAction_Void(_ACTION_VOID_SHOW_ADS_FULLSCREEN); }

void OVNative::ShowInterstitial(InterstitialLocation location) {
  CallAction_Void(ACTION_VOID_INTERSTITIAL, std::to_string(static_cast<int>(location)));
}

void OVNative::ChartboostParentControlPass(bool didPass) {
  CallAction_Void(_ACTION_VOID_CB_PARENTCONTROL_RESULT, BridgeText::Flag(didPass));
}

void OVNative::ShowOrvaneCrossInterstitial() { CallAction_Void(_ACTION_VOID_ORVANE_CROSS_INTERSTITIAL); }

void OVNative::StartFeedList() { CallAction_Void(_ACTION_VOID_START_FEEDLIST); }

void OVNative::ShowFeedList(float x, float y, float width, float height) {
  CallAction_Void(_ACTION_VOID_SHOW_FEEDLIST, fmt::format("{:.2f}|||{:.2f}|||{:.2f}|||{:.2f}", x, y, width, height));
}

void OVNative::HideFeedList() { CallAction_Void(_ACTION_VOID_HIDE_FEEDLIST); }

void OVNative::ShowFloatAds(float x, float y) {
  CallAction_Void(_ACTION_VOID_SHOW_FLOATER_ADS, fmt::format("{:.2f},{:.2f}", x, y));
}

void OVNative::HideFloaterAds() { CallAction_Void(_ACTION_VOID_HIDE_FLOATER_ADS); }

void OVNative::TryGetNativeAdInfo() { CallAction_Void(ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO); }
std::string OVNative::GetNativeAdInfo() { return CallAction_Retstr(ACTION_RETSTR_GET_NATIVE_AD_INFO); }

void OVNative::ReportNativeAdShow(const std::string& nativeAdId) {
  CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_SHOW, nativeAdId);
}

void OVNative::ReportNativeAdClick(const std::string& nativeAdId) {
  CallAction_Void(ACTION_VOID_REPORT_NATIVE_AD_CLICK, nativeAdId);
}

void OVNative::SetMaxUserID(const std::string& userID) { CallAction_Void(_ACTION_VOID_SET_MAX_USERID, userID); }

bool OVNative::IsMoreGameEnabled() { return CallAction_Retstr(_ACTION_RETSTR_GET_MOREGAME_ENABLED) != "0"; }
void OVNative::RequestMoreGameData() { CallAction_Void(_ACTION_VOID_CALLBACK_MOREGAME_DATA_READY); }

void OVNative::UpdateMoreGameData(const std::string& thisAppId) {
  if (!m_started) {
    Log::Error("ORVANE.OVNative.Instance.Start not right, Call Application.Quit");
    Application::Quit();
    return;
  }
  CallAction_Void(_ACTION_VOID_MOREGAME_UPDATE, ",0," + thisAppId);
}

void OVNative::ShowMoreGameButton(int x, int y, int w, int h, const std::string& thisAppId, const std::string& defUrl,
                                  char textColor, bool clickCallback) {
  CallAction_Void(_ACTION_VOID_MOREGAME_SHOW_BUTTON, fmt::format("{},{},{},{},{},{},{},{}", x, y, w, h, textColor,
                                                                 thisAppId, defUrl, BridgeText::Flag(clickCallback)));
}

void OVNative::HideMoreGameButton() { CallAction_Void(_ACTION_VOID_MOREGAME_HIDE_BUTTON); }

void OVNative::ShowMoreGameDialog(const std::string& thisAppId, const std::string& defUrl) {
  CallAction_Void(_ACTION_VOID_MOREGAME_SHOW_DIALOG, thisAppId + "," + defUrl);
}

void OVNative::ReportMoreGameShow(const std::string& param) {
  CallAction_Void(_ACTION_VOID_MOREGAME_BUTTON_SHOW, param);
}
void OVNative::ReportMoreGameClick(const std::string& param) {
  CallAction_Void(_ACTION_VOID_MOREGAME_BUTTON_CLICK, param);
}
void OVNative::NavigateToMiniGame(const std::string& packageId) { CallAction_Void(ACTION_VOID_TO_MINIGAME, packageId); }

}  // namespace appshell
