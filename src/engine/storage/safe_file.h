#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The one door through which saves and preferences reach the disk. A file is old or new, never torn.
class SafeFile {
 public:
  /// How far a write has come. Before Renamed the old file is still in place.
  enum class Step { Opened, Written, Renamed };
  using Watcher = std::function<void(const std::filesystem::path& path, Step step)>;

  /// The file's bytes, or none if it is missing, cannot be read, is not a regular file or is longer than
  /// MAX_READ_BYTES. Bytes that the journal holds back for it come first.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// As Read, for what lies on disk alone.
  static std::optional<std::string> ReadOnDisk(const std::filesystem::path& path);

  /// Gives the file these bytes, creating its folder if need be. Bytes equal to those on disk are not written again.
  /// A failure keeps the old file, logs why and gives false.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);

  /// As Write, for callers that report failures themselves. Throws std::system_error.
  static void WriteOrThrow(const std::filesystem::path& path, std::string_view bytes);

  /// Shows every step of every write to a test, which may count it, throw to make it fail, or end the process.
  static void Watch(Watcher watcher);
};

}  // namespace engine
