/*
 * Builds the service addresses by joining fixed paths to two origins taken from the settings.
 * Nothing is kept here between calls. Missing settings count as an empty origin, and an empty
 * origin makes every address built on it empty, which callers can test for.
 */
#include "commonui/promote/c.h"

#include "appshell/bridge/ov_native.h"
#include "baselib/settings/setting_reader.h"
#include "baselib/text/strings.h"

namespace commonui {
namespace {

// Not owned by the caller and possibly null, so each use here checks it first.
const baselib::SettingAsset* Settings() { return baselib::SettingReader::ScriptableObject().get(); }

/// An origin without the "/" that may end it, so that paths join cleanly.
std::string Trimmed(std::string origin) {
  while (origin.ends_with('/')) origin.pop_back();
  return origin;
}

// An empty origin gives an empty string rather than a bare path such as "/v2", which would look
// like an address that is set.
std::string Join(const std::string& origin, std::string_view path) {
  return origin.empty() ? std::string() : origin + std::string(path);
}

}  // namespace

std::string C::PromoteOrigin() {
  const baselib::SettingAsset* settings = Settings();
  return settings ? Trimmed(settings->PromoteServerOrigin) : std::string();
}

std::string C::TrackingOrigin() {
  const baselib::SettingAsset* settings = Settings();
  return settings ? Trimmed(settings->TrackingServerOrigin) : std::string();
}

std::string C::MORE_GAME_ICON_URL() { return Join(PromoteOrigin(), MORE_GAME_ICON_PATH); }
std::string C::INTERSTITIAL_URL() { return Join(PromoteOrigin(), INTERSTITIAL_PATH); }
std::string C::BASE_URL() { return Join(TrackingOrigin(), TRACKING_BASE_PATH); }
std::string C::REPORT_URL() { return Join(TrackingOrigin(), REPORT_PATH); }

std::string C::DEFAULT_URL_ANDROID() {
  appshell::OVNative& native = appshell::OVNative::Instance();
  // Lowercased first, so "Google" and "GOOGLE" count as the same channel.
  if (baselib::ToLower(native.CachedChannelName()) == "google") {
    const baselib::SettingAsset* settings = Settings();
    return settings ? settings->GoogleDeveloperPageUrl : std::string();
  }
  return "market://details?id=" + native.GetAppBundleID();
}

}  // namespace commonui
