#pragma once

#include <filesystem>

#include "core/common.h"

namespace core {

/// Turns a record into its JSON file and back.
class SaveFile {
 public:
  /// A failure is logged, and leaves the earlier file as it was.
  static void Write(const std::filesystem::path& path, const Type& type, const void* record);
  /// False for a file that is missing or damaged; the record may then be half filled.
  static bool Read(const std::filesystem::path& path, const Type& type, void* record);
};

}  // namespace core
