#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace app {

inline constexpr const char* GAME_TITLE = "Wuffet Haven";
inline constexpr std::string_view LAUNCH_SCENE = "Launch";
inline constexpr std::string_view MENU_SCENE = "Intro";
/// The first scene of a start from content packs, which reaches the launch scene through the main app's pack.
inline constexpr std::string_view CONTAINER_SCENE = "Container";
/// Where an installed game keeps what a build has beside the program: the packaged folder and the video module, from
/// the program's folder. The install puts them there.
inline constexpr std::string_view INSTALLED_DATA_FOLDER = "../share/wuffet-haven";
inline constexpr std::string_view INSTALLED_VIDEO_MODULE = "../lib/wuffet-haven/video_module.so";

/// What comes into a run from outside, besides input and the wall clock.
struct GameOptions {
  /// Empty for the user's own folders.
  std::filesystem::path dataFolder;
  std::uint64_t seed = 1;
  int width = 1280;
  int height = 720;
  /// Start from the content packs rather than straight from the launch scene.
  bool isContainer = false;

  /// Takes "1280x720"; false, changing nothing, for anything else.
  bool TrySetSize(std::string_view text);
};

/// Registers the engine's and every subsystem's components.
void InstallGame();

/// Sets up a run, which opens the launch scene in its first frame.
void StartGame(const GameOptions& options);

}  // namespace app
