#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The three folders of an app. The host chooses the two writable ones at start-up; asking for one before that throws,
/// so that a tool or a test can never touch the player's saves by accident. Paths are absolute, with no trailing "/".
class Folders {
 public:
  /// The app's folders in $XDG_DATA_HOME (~/.local/share) and $XDG_CACHE_HOME (~/.cache).
  static void UseUserFolders(std::string_view appName);
  /// Keeps everything in one folder of the caller's choice; the temporary one is "cache" inside it.
  static void UseFolder(const std::filesystem::path& folder);
  static void SetPackaged(const std::filesystem::path& folder);

  /// Keeps every other process out of the persistent folder for as long as this one runs: two games writing the same
  /// saves would mix two moments of play. False when another process holds it; a folder that cannot be opened, as one
  /// that cannot be written, is no reason to refuse. Where the folder cannot be locked, a file in it that names this
  /// process claims it until the process ends, and a claim of a process that has ended is taken over.
  static bool ClaimPersistent();

  /// For saves and downloads. It is created when asked for, if that can be done.
  static std::filesystem::path Persistent();
  /// For what can be made again. It is created when asked for, if that can be done.
  static std::filesystem::path Temporary();
  /// What the app ships with, to be read only: "data" beside the program.
  static std::filesystem::path Packaged();

  /// Makes another folder the persistent one while it lives, for a tool that reads a copy of the saves as the game
  /// reads its own.
  class Elsewhere {
   public:
    explicit Elsewhere(const std::filesystem::path& folder);
    Elsewhere(const Elsewhere&) = delete;
    Elsewhere& operator=(const Elsewhere&) = delete;
    ~Elsewhere();

   private:
    std::filesystem::path m_earlier;
  };
};

}  // namespace engine
