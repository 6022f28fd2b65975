#pragma once

#include <cstdint>
#include <filesystem>

namespace baselib {

/// The bounds of what a download or an unpack may write, from the build's settings: docs/settings.md lists them.
class DownloadLimits {
 public:
  static constexpr int64_t MIB = int64_t{1} << 20;

  /// For a file that no manifest states the size of.
  static int64_t SizeLimit();
  /// For a promotion video, which is fetched into memory.
  static int64_t VideoSizeLimit();
  /// The free space that the saves need, in bytes.
  static int64_t FreeSpaceKept();
  /// Whether that many more bytes fit on the folder's disk and still leave the free space that the saves need: that of
  /// the settings, or the one that a download took from them as it started.
  static bool HasRoomFor(const std::filesystem::path& folder, int64_t bytes);
  static bool HasRoomFor(const std::filesystem::path& folder, int64_t bytes, int64_t kept);
};

}  // namespace baselib
