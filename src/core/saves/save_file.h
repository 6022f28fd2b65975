#pragma once

#include <filesystem>

#include "core/common.h"

namespace core {

/// Turns a record into its JSON file and back, and keeps the saves on disk from one moment of play.
///
/// Writes go through the journal: a write that fails is held there, and read from there, until it lands, so that an egg
/// that a failed write of the houses would have placed is never written out of the basket into neither file.
class SaveFile {
 public:
  /// A failure is logged, and leaves the earlier file as it was.
  static void Write(const std::filesystem::path& path, const Type& type, const void* record);
  /// As Write, for a record in a format of its own. False while this write is held back.
  static bool WriteBytes(const std::filesystem::path& path, std::string bytes);
  /// False for a file that is missing or damaged; the record may then be half filled.
  static bool Read(const std::filesystem::path& path, const Type& type, void* record);
};

}  // namespace core
