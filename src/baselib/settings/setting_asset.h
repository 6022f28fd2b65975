#pragma once

#include <string>
#include <vector>

#include "baselib/common.h"
#include "baselib/settings/command_pos_enum.h"
#include "engine/base/device.h"

namespace baselib {

enum class DeployTargetEnum { Oppo, WebHtml, Vivo, Orvane, Wechat, InstantGame };

/// One entry of a table in the configuration.
struct keyValuePair {
  static void Describe(Fields<keyValuePair>& fields);

  std::string key;
  std::string value;
};

/// The advertising account of one web channel.
struct H5ChannelAds {
  static void Describe(Fields<H5ChannelAds>& fields);

  std::string channelNameRemark;
  DeployTargetEnum channelType = DeployTargetEnum::Oppo;
  std::string appID;
  std::string appSecret;
  std::vector<std::string> ads;
  bool IsKeepDataWebFile = false;
  bool IsKeepCodeWebFile = false;
};

/// The build's configuration. Reach it through SettingReader.
struct SettingAsset {
  enum class WebResLoadFrom { LocalStreamingAssets, LocalServer, CDNServer };

  static void Describe(Fields<SettingAsset>& fields);

  /// The two lines of the licence notice.
  std::string GetCopyRightString() const;
  /// The channel of the deploy target; null, with an error in the log, when there is none.
  const H5ChannelAds* GetCurrent() const;
  /// Where web resources come from, and the host to probe for them.
  std::string GetBaseUrl() const;
  std::string PingUrl() const;

  SystemLanguage Language = SystemLanguage::English;

  bool isSingleGameApp = false;
  bool isLoadFromAssetBundle = false;
  bool IsNeedHotFix = true;
  bool IsRealtimeHotFix = false;
  bool IsClearCache = false;

  std::vector<keyValuePair> PromoteGames;
  bool IsParentControlEnable = false;
  /// The scheme and host of the promotion service, and of the tracking service that takes its reports. While one is
  /// empty, as shipped, nothing is sent to it.
  std::string PromoteServerOrigin;
  std::string TrackingServerOrigin;
  /// The maker's developer page on the "google" channel's store.
  std::string GoogleDeveloperPageUrl;

  /// In MiB: the most that a file fetched to the disk, or unpacked there, may have where no manifest states its size.
  int64_t DownloadSizeLimitMiB = 64;
  /// In MiB: the most that a promotion video may have. It is fetched into memory before it is stored.
  int64_t VideoSizeLimitMiB = 32;
  /// In MiB: what downloads and unpacks leave free on the disk that the saves are on.
  int64_t FreeSpaceKeptMiB = 64;

  bool IsLogEnabled = false;
  /// The taps that switch the log; empty for the built-in sequence.
  std::vector<CommandPosEnum> CommandPostions;

  bool showHealthNotice = false;
  bool showOrvaneGameCode = false;
  std::string code1, code2, code3, code4, code5, code6;

  WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
  std::string LocalBaseUrl = "http://build-server.test:8080";
  std::string CDNBaseUrl = "https://cdn.orvane.example";
  std::string InstantGameCDN;
  std::string RootFolder;
  std::string BuildTime;
  DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
  std::vector<H5ChannelAds> channels;

  /// The maker's other apps share this file's layout and read these; this one does not.
  std::string GameName = "GameTemplate";
  std::string MainAppName = "MainApp";
  std::vector<std::string> nativeInstallGame;
  bool isUseProductionServerInDebug = false;
  bool IsStaging = true;
  bool IsEducationalApp = false;
  bool IsUsingServer = false;
};

}  // namespace baselib
