/*
 * Reads the command line into GameOptions, starts the game and runs its window until the end. The
 * log listener is added before StartGame, so entries made during the start can be printed as well.
 * A std::exception from the start, the frames or the close becomes a message on the error stream
 * and exit code 1.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/runtime/window_host.h"
#include "platform/user_locale.h"

namespace {

using namespace engine;

/// Errors are part of ordinary play, so only faults of the program reach the terminal unless asked for.
void PrintLog(bool isVerbose) {
  Log::OnEntry.Add([isVerbose](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception) {
      fmt::print(stderr, "exception in {}: {}\n", entry.where, entry.text);
    } else if (isVerbose) {
      fmt::print(stderr, "{}: {}\n", Log::NameOf(entry.level), entry.text);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Drawn anew for each run, in place of the fixed 1 that GameOptions has by default.
  app::GameOptions options{.seed = std::random_device()()};
  bool isFullscreen = false;
  bool isVerbose = false;

  CLI::App commandLine("Wuffet Haven: sail, rescue eggs, and hatch and feed the babies at home.", "wuffet-haven");
  commandLine.add_option("--data", options.dataFolder, "Keep saves and settings in this folder")->type_name("DIR");
  // When TrySetSize returns false, CLI11 rejects the argument, so a size such as "50x720" ends the
  // program in the parse.
  commandLine
      .add_option(
          "--size", [&](const CLI::results_t& size) { return options.TrySetSize(size.front()); },
          "The window's size (1280x720)")
      ->type_name("WxH");
  commandLine.add_flag("--fullscreen", isFullscreen, "Fill the screen");
  commandLine.add_flag("--verbose", isVerbose, "Print the game's log");
  commandLine.add_flag("--container", options.isContainer, "Start from the content packs");
  commandLine.set_version_flag("--version", fmt::format("{} {}", app::GAME_TITLE, Application::Version()));
  // The macro returns from main for a bad argument and also for --help and --version, so none of
  // these claims the data folder or opens a window.
  CLI11_PARSE(commandLine, argc, argv);

  PrintLog(isVerbose);
  Device::language = platform::UserLanguage();
  try {
    app::StartGame(options);
    // Made after StartGame, which has set the screen's size by then. As a local of the try block
    // it is destroyed before the handler below prints.
    WindowHost host(app::GAME_TITLE, isFullscreen);
    host.Step();
    // Not needed for the first frame, so it does not delay it.
    if (const std::optional<Bitmap> icon = Bitmap::OfPicture("ui/window_icon")) Window::SetIcon(*icon);
    host.Run();
    Application::Close();
  } catch (const std::exception& error) {
    fmt::print(stderr, "wuffet-haven: {}\n", error.what());
    return 1;
  }
}
