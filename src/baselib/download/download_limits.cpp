#include "baselib/download/download_limits.h"

#include <algorithm>
#include <mutex>

#include "baselib/settings/setting_reader.h"

namespace baselib {
namespace {

/// A setting in MiB as bytes; a wrong value must neither overflow nor switch the bound off.
int64_t InBytes(int64_t mebibytes, int64_t least) {
  constexpr int64_t MOST = int64_t{1} << 30;
  return std::clamp(mebibytes, least, MOST) * DownloadLimits::MIB;
}

/// Downloads that follow one another start on the worker of the one before, so the settings are read from any thread:
/// one at a time, since the first read may load them.
std::mutex settingsGuard;

int64_t Setting(int64_t SettingAsset::*field) {
  const std::scoped_lock lock(settingsGuard);
  const auto settings = SettingReader::ScriptableObject();
  return settings ? (*settings).*field : SettingAsset{}.*field;
}

}  // namespace

int64_t DownloadLimits::SizeLimit() { return InBytes(Setting(&SettingAsset::DownloadSizeLimitMiB), 1); }

int64_t DownloadLimits::VideoSizeLimit() { return InBytes(Setting(&SettingAsset::VideoSizeLimitMiB), 1); }

int64_t DownloadLimits::FreeSpaceKept() { return InBytes(Setting(&SettingAsset::FreeSpaceKeptMiB), 0); }

bool DownloadLimits::HasRoomFor(const std::filesystem::path& folder, int64_t bytes) {
  return HasRoomFor(folder, bytes, FreeSpaceKept());
}

bool DownloadLimits::HasRoomFor(const std::filesystem::path& folder, int64_t bytes, int64_t kept) {
  std::filesystem::path existing = std::filesystem::absolute(folder);
  std::error_code error;
  while (!std::filesystem::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
  const std::filesystem::space_info space = std::filesystem::space(existing, error);
  // The write itself then tells.
  if (error) return true;
  return static_cast<int64_t>(std::min<uintmax_t>(space.available, INT64_MAX)) - std::max<int64_t>(bytes, 0) >= kept;
}

}  // namespace baselib
