#pragma once

#include <filesystem>

#include "engine/storage/file.h"

namespace engine {

/// The next content of a file, written beside it. Unless it is committed it vanishes and the old file stays.
class PendingFile : public File {
 public:
  explicit PendingFile(const std::filesystem::path& target);
  ~PendingFile();

  /// Takes the target's place in one step.
  void Commit();

 private:
  PendingFile(const std::filesystem::path& target, std::filesystem::path pending);

  std::filesystem::path m_target;
  std::filesystem::path m_pending;
  bool m_isCommitted = false;
};

}  // namespace engine
