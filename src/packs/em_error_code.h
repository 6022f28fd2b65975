#pragma once

#include <string>
#include <string_view>

namespace packs {

/// Why a pack manager or an update failed.
enum class emErrorCode {
  None = 0,
  ParameterError = 1,
  TimeOut = 2,
  PreprocessError = 3,
  LoadMainManifestFailed = 101,
  LoadResourcesManiFestFailed = 102,
  LoadResourcesPackagesFailed = 103,
  LoadNewMainManifestFailed = 104,
  LoadNewResourcesManiFestFailed = 105,
  NotFindAssetBundle = 201,
  InvalidURL = 1001,
  ServerNoResponse = 1002,
  DownloadFailed = 1003,
  DownloadMainConfigFileFailed = 1004,
  DownloadAssetBundleFailed = 1005,
  InvalidPackageName = 2001,
};

/// The code's name as written above.
std::string_view NameOf(emErrorCode code);
/// The name, then " - " and the message when there is one: "InvalidURL - Empty URL".
std::string Described(emErrorCode code, std::string_view message);

}  // namespace packs
