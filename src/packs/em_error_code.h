#pragma once

#include <string_view>

namespace packs {

/// What went wrong in content delivery. A pack manager or downloader keeps the last one; None is no failure.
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

/// The member's name, as the logs give it.
constexpr std::string_view ErrorCodeName(emErrorCode code) {
  switch (code) {
    case emErrorCode::None:
      return "None";
    case emErrorCode::ParameterError:
      return "ParameterError";
    case emErrorCode::TimeOut:
      return "TimeOut";
    case emErrorCode::PreprocessError:
      return "PreprocessError";
    case emErrorCode::LoadMainManifestFailed:
      return "LoadMainManifestFailed";
    case emErrorCode::LoadResourcesManiFestFailed:
      return "LoadResourcesManiFestFailed";
    case emErrorCode::LoadResourcesPackagesFailed:
      return "LoadResourcesPackagesFailed";
    case emErrorCode::LoadNewMainManifestFailed:
      return "LoadNewMainManifestFailed";
    case emErrorCode::LoadNewResourcesManiFestFailed:
      return "LoadNewResourcesManiFestFailed";
    case emErrorCode::NotFindAssetBundle:
      return "NotFindAssetBundle";
    case emErrorCode::InvalidURL:
      return "InvalidURL";
    case emErrorCode::ServerNoResponse:
      return "ServerNoResponse";
    case emErrorCode::DownloadFailed:
      return "DownloadFailed";
    case emErrorCode::DownloadMainConfigFileFailed:
      return "DownloadMainConfigFileFailed";
    case emErrorCode::DownloadAssetBundleFailed:
      return "DownloadAssetBundleFailed";
    case emErrorCode::InvalidPackageName:
      return "InvalidPackageName";
  }
  return "";
}

}  // namespace packs
