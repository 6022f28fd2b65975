#include "packs/em_error_code.h"

namespace packs {

std::string_view NameOf(emErrorCode code) {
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
  return "Unknown";
}

std::string Described(emErrorCode code, std::string_view message) {
  std::string text(NameOf(code));
  if (!message.empty()) text.append(" - ").append(message);
  return text;
}

}  // namespace packs
