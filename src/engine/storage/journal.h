#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Brings the saves to the disk so that a kill at any moment leaves one moment of play behind.
///
/// Files that change together are written in one step. A step of more than one file first lays all of their bytes in
/// "saves.journal" beside them, in one write, with what lies in each file's place, and the first read of that folder in
/// the next run finishes the step that a kill cut short, where each file is still as the step found it or as it leaves
/// it. A file that cannot be written stays in the journal, is read from there, and is tried again less
/// and less often, while every other file is saved as usual: the journal and the files together always tell one moment.
/// Main thread only.
class Journal {
 public:
  /// Gathers the writes made while it lives and writes them together when it ends. Steps may nest: the outermost one
  /// writes.
  class Step {
   public:
    Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step();
  };

  /// Gives the file these bytes, at once or at the end of the open step. False while its bytes are held back.
  static bool Write(const std::filesystem::path& path, std::string bytes);
  /// As Write, and the copy is given the same bytes just before the file, in the same step, so that it is never older
  /// than the file: what the game last wrote of it, for when something outside the game damages the file.
  static bool Write(const std::filesystem::path& path, std::string bytes, const std::filesystem::path& copy);

  /// Names a file that steps write, at install and before the first read of its folder. A journal that names any other
  /// file, or one file twice, is not this game's and finishes nothing.
  static void Admit(std::string fileName);

  /// Writes to the file are held back, as a failed one is, until isReady gives true when a write is tried. For a file
  /// that must not be written over yet.
  static void HoldUntil(const std::filesystem::path& path, std::function<bool()> isReady);

  /// The bytes that the file is to have and does not have on disk yet, if any. A step that a kill cut short writes no
  /// file over other bytes before this has been asked for it: its reader reads what lies on disk first, and may keep
  /// it aside or hold the file back.
  static std::optional<std::string> Held(const std::filesystem::path& path);

  /// Tries again what is held back, once its wait is over. Runs every frame.
  static void Retry();

  /// Lets go of everything held for the folder and of what was read of it, for a folder that is about to go.
  static void Forget(const std::filesystem::path& folder);

  static constexpr const char* FILE_NAME = "saves.journal";
};

}  // namespace engine
