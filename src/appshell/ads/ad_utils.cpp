/*
 * Passes the game's advertising requests on to the OVNative bridge, choosing a banner's size and
 * position codes on the way. ShowBanner also records the side asked for, which LayoutAdapter reads
 * together with the banner's real size to shift its rows.
 */
#include "appshell/ads/ad_utils.h"

#include "appshell/bridge/ov_native.h"
#include "appshell/bridge/ov_native_constants.h"
#include "engine/base/device.h"

namespace appshell {

using namespace OVNativeConstants;

namespace {

/// Asks for the size of whatever banner is showing.
constexpr char ANY_SIZE = '0';

// The iPad question is put to the bridge only when the system is not Android, which has a size
// code of its own.
char BannerSizeForDevice() {
  if (Device::system == OperatingSystem::Android) return ADSIZE_BANNER_AUTO;
  return OVNative::Instance().IsIPad() ? ADSIZE_IAB_LEADERBOARD : ADSIZE_BANNER;
}

}  // namespace

void AdUtils::ShowBanner(AdsPosition adPos) {
  // Recorded before the early return, so layouts learn the wanted side even where no banner is
  // requested.
  adsPos = adPos;
  if (Device::system == OperatingSystem::Other) return;
  const int y = adPos == AdsPosition::Top ? ADPOS_Y_TOP : ADPOS_Y_BOTTOM;
  OVNative::Instance().ShowBanner("", BannerSizeForDevice(), ADPOS_X_CENTER, y);
}

void AdUtils::HideBanner() { OVNative::Instance().HideBanner(); }
bool AdUtils::IsBannerRealVisibled() { return OVNative::Instance().IsBannerReallyVisible(); }

Vec2 AdUtils::GetBannerRealSize() {
  return IsBannerRealVisibled() ? OVNative::Instance().GetBannerRealSize(ANY_SIZE) : Vec2(0);
}

void AdUtils::ShowInterstitial(InterstitialLocation location) { OVNative::Instance().ShowInterstitial(location); }

bool AdUtils::IsRewardVideoReady() { return OVNative::Instance().IsRewardedVideoReady(false, ""); }
// The true is the bridge's resetItemLocked. When the video closes, OrvaneGameManager judges the
// outcome by whether this key is unlocked.
void AdUtils::PlayRewardVideo(const std::string& key) { OVNative::Instance().ShowRewardedVideo(key, true); }
bool AdUtils::IsRewardItemUnlocked(const std::string& key) { return OVNative::Instance().IsRewardItemUnlocked(key); }

void AdUtils::SetRewardItemUnlocked(const std::string& key, bool value) {
  OVNative::Instance().SetRewardItemUnlocked(key, value);
}

}  // namespace appshell
