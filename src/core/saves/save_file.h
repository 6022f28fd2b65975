#pragma once

#include <filesystem>

#include "core/common.h"

namespace core {

/// Turns a record into its JSON file and back, and keeps the saves on disk from one moment of play.
///
/// A write that fails is held back, and so is every later one, until the held writes land, oldest first, at the next
/// save: otherwise an egg that a failed write of the houses would have placed could be written out of the basket, and
/// be in neither file.
class SaveFile {
 public:
  /// A failure is logged, and leaves the earlier file as it was.
  static void Write(const std::filesystem::path& path, const Type& type, const void* record);
  /// As Write, for a record in a format of its own. False while this or an earlier write is held back.
  static bool WriteBytes(const std::filesystem::path& path, std::string bytes);
  /// False for a file that is missing or damaged; the record may then be half filled.
  static bool Read(const std::filesystem::path& path, const Type& type, void* record);
};

}  // namespace core
