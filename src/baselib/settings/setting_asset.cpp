/*
 * Pairs the configuration's members with their stored names, and derives from them the notice, the
 * channel entry and the web addresses. ResLoadFrom picks the branch in both GetBaseUrl and
 * PingUrl, while DeployTarget picks the channel and, for the CDN, the form of the base address.
 * The getters work from the fields on each call and keep no result, so a field overwritten after
 * loading takes effect at the next call.
 */
#include "baselib/settings/setting_asset.h"

#include "engine/storage/folders.h"

namespace baselib {

namespace {

// Cuts a URL down to its bare host: first what leads up to the scheme mark goes, if there is one,
// then everything from the first colon or slash on. The scheme has to go first, since its own
// colon would otherwise end the search. Without a scheme, "a:80/b" gives "a"; with neither port
// nor path, the whole rest is kept.
std::string HostOf(std::string_view url) {
  constexpr std::string_view AFTER_SCHEME = "://";
  if (const std::size_t mark = url.find(AFTER_SCHEME); mark != url.npos) url.remove_prefix(mark + AFTER_SCHEME.size());
  return std::string(url.substr(0, url.find_first_of(":/")));
}

}  // namespace

void keyValuePair::Describe(Fields<keyValuePair>& fields) {
  fields.Optional("key", &keyValuePair::key);
  fields.Optional("value", &keyValuePair::value);
}

void H5ChannelAds::Describe(Fields<H5ChannelAds>& fields) {
  fields.Optional("channelNameRemark", &H5ChannelAds::channelNameRemark);
  fields.Optional("channelType", &H5ChannelAds::channelType);
  fields.Optional("appID", &H5ChannelAds::appID);
  fields.Optional("appSecret", &H5ChannelAds::appSecret);
  fields.Optional("ads", &H5ChannelAds::ads);
  fields.Optional("IsKeepDataWebFile", &H5ChannelAds::IsKeepDataWebFile);
  fields.Optional("IsKeepCodeWebFile", &H5ChannelAds::IsKeepCodeWebFile);
}

// The quoted text is the stored name and is independent of the member's own, so renaming a member
// must leave the text alone for existing data to match. A member added to the struct needs a line
// here too, or the mapping does not learn of it.
void SettingAsset::Describe(Fields<SettingAsset>& fields) {
  fields.Optional("Language", &SettingAsset::Language);
  fields.Optional("isSingleGameApp", &SettingAsset::isSingleGameApp);
  fields.Optional("isLoadFromAssetBundle", &SettingAsset::isLoadFromAssetBundle);
  fields.Optional("GameName", &SettingAsset::GameName);
  fields.Optional("MainAppName", &SettingAsset::MainAppName);
  fields.Optional("isUseProductionServerInDebug", &SettingAsset::isUseProductionServerInDebug);
  fields.Optional("nativeInstallGame", &SettingAsset::nativeInstallGame);
  fields.Optional("IsNeedHotFix", &SettingAsset::IsNeedHotFix);
  fields.Optional("IsRealtimeHotFix", &SettingAsset::IsRealtimeHotFix);
  fields.Optional("IsStaging", &SettingAsset::IsStaging);
  fields.Optional("IsEducationalApp", &SettingAsset::IsEducationalApp);
  fields.Optional("IsUsingServer", &SettingAsset::IsUsingServer);
  fields.Optional("IsClearCache", &SettingAsset::IsClearCache);
  fields.Optional("PromoteGames", &SettingAsset::PromoteGames);
  fields.Optional("IsLogEnabled", &SettingAsset::IsLogEnabled);
  fields.Optional("CommandPostions", &SettingAsset::CommandPostions);
  fields.Optional("IsParentControlEnable", &SettingAsset::IsParentControlEnable);
  fields.Optional("PromoteServerOrigin", &SettingAsset::PromoteServerOrigin);
  fields.Optional("TrackingServerOrigin", &SettingAsset::TrackingServerOrigin);
  fields.Optional("GoogleDeveloperPageUrl", &SettingAsset::GoogleDeveloperPageUrl);
  fields.Optional("DownloadSizeLimitMiB", &SettingAsset::DownloadSizeLimitMiB);
  fields.Optional("VideoSizeLimitMiB", &SettingAsset::VideoSizeLimitMiB);
  fields.Optional("FreeSpaceKeptMiB", &SettingAsset::FreeSpaceKeptMiB);
  fields.Optional("showHealthNotice", &SettingAsset::showHealthNotice);
  fields.Optional("showOrvaneGameCode", &SettingAsset::showOrvaneGameCode);
  fields.Optional("code1", &SettingAsset::code1);
  fields.Optional("code2", &SettingAsset::code2);
  fields.Optional("code3", &SettingAsset::code3);
  fields.Optional("code4", &SettingAsset::code4);
  fields.Optional("code5", &SettingAsset::code5);
  fields.Optional("code6", &SettingAsset::code6);
  fields.Optional("ResLoadFrom", &SettingAsset::ResLoadFrom);
  fields.Optional("LocalBaseUrl", &SettingAsset::LocalBaseUrl);
  fields.Optional("CDNBaseUrl", &SettingAsset::CDNBaseUrl);
  fields.Optional("InstantGameCDN", &SettingAsset::InstantGameCDN);
  fields.Optional("RootFolder", &SettingAsset::RootFolder);
  fields.Optional("BuildTime", &SettingAsset::BuildTime);
  fields.Optional("DeployTarget", &SettingAsset::DeployTarget);
  fields.Optional("channels", &SettingAsset::channels);
}

std::string SettingAsset::GetCopyRightString() const {
  // The codes are not in numeric order: with "a" to "f" in code1 to code6 the result is "f c b", a
  // line break, then "a d e". Empty codes still leave their spaces and the line break.
  return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}

const H5ChannelAds* SettingAsset::GetCurrent() const {
  // The first entry wins if two have the same channelType. The pointer returned goes into the
  // channels vector, so it must not be kept across a change to that vector.
  const auto channel = std::ranges::find(channels, DeployTarget, &H5ChannelAds::channelType);
  if (channel != channels.end()) return &*channel;
  Log::Error("No channel info set for current deploy target");
  return nullptr;
}

std::string SettingAsset::GetBaseUrl() const {
  if (ResLoadFrom == WebResLoadFrom::LocalStreamingAssets) return "file:///" + Folders::Packaged().string() + "/";
  const bool isFromCdn = ResLoadFrom == WebResLoadFrom::CDNServer;
  // This form uses neither RootFolder nor BuildTime, and unlike the other two it does not end in a
  // slash.
  if (isFromCdn && DeployTarget == DeployTargetEnum::InstantGame) return InstantGameCDN + "/CUS%252F";
  // With base "b", root "r" and build time "7" this gives "b/r/7/". Nothing is trimmed or skipped,
  // so an empty part leaves its slash behind.
  return fmt::format("{}/{}/{}/", isFromCdn ? CDNBaseUrl : LocalBaseUrl, RootFolder, BuildTime);
}

std::string SettingAsset::PingUrl() const {
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets:
      return "127.0.0.1";
    case WebResLoadFrom::LocalServer:
      return HostOf(LocalBaseUrl);
    case WebResLoadFrom::CDNServer:
      return HostOf(CDNBaseUrl);
  }
  // Reached only by a value that is none of the three enumerators, since each case returns.
  return {};
}

}  // namespace baselib
