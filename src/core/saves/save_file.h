#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/common.h"
#include "engine/storage/damaged_file.h"

namespace core {

/// Turns a record into its JSON file and back, and keeps the saves on disk from one moment of play.
///
/// Writes go through the journal: a write that fails is held there, and read from there, until it lands, so that an egg
/// that a failed write of the houses would have placed is never written out of the basket into neither file. Each
/// write also keeps the record's good copy, so that a file damaged from outside gives way to what the game last wrote.
class SaveFile {
 public:
  /// A failure is logged, and leaves the earlier file as it was.
  static void Write(const std::filesystem::path& path, const Type& type, const void* record);
  /// As Write, for a record in a format of its own. False while this write is held back.
  static bool WriteBytes(const std::filesystem::path& path, std::string bytes);
  /// False for a file that is missing or damaged; the record may then be half filled. Mended values read.
  static bool Read(const std::filesystem::path& path, const Type& type, void* record);

  /// How a record took in its bytes: every value fitting, some brought within bounds, or not at all.
  enum class Reading { Well, Mended, Damaged };
  /// Fills a record anew from the bytes, each time that it is called.
  using Reader = std::function<Reading(const std::string& bytes)>;

  /// Beside a record's file, what the game last wrote of it: every write gives it the bytes just before the file, in
  /// the same step, and a start that reads the file well gives it the file's.
  static constexpr std::string_view GOOD_SUFFIX = ".good";
  /// Beside it too, what was found in its place when it did not read well, with the local date and time.
  static constexpr std::string_view DAMAGED_SUFFIX = DamagedFile::SUFFIX;
  /// The damaged files kept of each record; an older one makes room for a newer.
  static constexpr int MAX_DAMAGED_KEPT = DamagedFile::MAX_KEPT;

  /// Reads a record's file. A file that reads well is kept as its good copy. One that does not is kept aside, never
  /// written over, and the good copy takes its place when it reads well. Otherwise a file that only needed mending is
  /// taken so. False when there is no file, or nothing that reads: the record then starts anew.
  static bool ReadKept(const std::filesystem::path& path, const Reader& reader);
  /// A JSON record from its bytes.
  static Reading Map(const std::string& bytes, const Type& type, void* record);
};

}  // namespace core
