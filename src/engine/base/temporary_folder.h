#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A new, empty folder among the system's temporary files, removed with all it holds when this ends.
class TemporaryFolder {
 public:
  /// Throws std::system_error when none can be made.
  explicit TemporaryFolder(std::string_view namePrefix);
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

}  // namespace engine
