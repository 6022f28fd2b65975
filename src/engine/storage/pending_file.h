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
  std::filesystem::path m_target;
  bool m_isCommitted = false;
};

}  // namespace engine
