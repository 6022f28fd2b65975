#pragma once

#include <filesystem>

namespace playtest {

/// What goes wrong with the game's file writes, for checking that saves survive it. Writes are counted from 1, in the
/// order they begin; a write of bytes that the file holds already is no write.
struct WriteFaults {
  /// Prints each write's number, file and wall clock as it begins.
  bool isLogged = false;
  /// The process is killed as this write begins, before any of its bytes are on disk.
  int killBefore = 0;
  /// This write fails, as on a full disk.
  int failOnce = 0;
  /// This write and every later one fail.
  int failFrom = 0;
  /// The file of this write can no longer be written from then on, as one that a folder has taken the place of.
  int blockFrom = 0;
  /// As each write begins, the data folder is copied as it lies into a folder here named by the write's number: what a
  /// kill before that write would leave.
  std::filesystem::path keepFolder;

  bool IsActive() const {
    return isLogged || killBefore > 0 || failOnce > 0 || failFrom > 0 || blockFrom > 0 || !keepFolder.empty();
  }
  /// Watches every write of the process from now on, to files in that data folder.
  void Inject(const std::filesystem::path& dataFolder) const;
};

}  // namespace playtest
