#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps what was found in a file's place, when it did not read, for a person to look at, so that nothing the game
/// writes there afterwards costs what it held.
class DamagedFile {
 public:
  /// Beside the file, followed by the local date and time.
  static constexpr std::string_view SUFFIX = ".damaged-";
  /// The damaged files kept of each file; an older one makes room for a newer.
  static constexpr int MAX_KEPT = 3;

  /// Keeps what lies at the path under a dated name, unless the same bytes are kept already, and gives that name. What
  /// is not a regular file (bytes none) is linked there itself, since its bytes cannot be read. None when it cannot be
  /// kept: the file must then not be written over.
  static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path,
                                                        const std::optional<std::string>& bytes);
};

}  // namespace engine
