/*
 * Turns a run's options into a running game. StartGame picks and claims the data folder, finds and
 * mounts the packaged files, seeds the random numbers, sizes the screen, registers the components
 * and last asks for the first scene. Several steps feed later ones: the settings are read from the
 * claimed folder, and the mount takes the packaged path that FindInstalledFiles may have changed.
 * A data folder that can't be claimed ends the start with an exception, which main reports.
 */
#include "app/game.h"

#include <charconv>

#include "appshell/install.h"
#include "baselib/install.h"
#include "commonui/install.h"
#include "core/install.h"
#include "engine/assets/assets.h"
#include "engine/base/application.h"
#include "engine/base/random.h"
#include "engine/render/screen.h"
#include "engine/runtime/install.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/video/video_module.h"
#include "home/install.h"
#include "minigames/install.h"
#include "packs/install.h"
#include "platform/desktop_layer.h"
#include "platform/install.h"
#include "presentation/install.h"
#include "tutorial/install.h"
#include "world/install.h"

namespace app {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

bool TryReadSide(std::string_view text, int& side) {
  // Reading must use up the whole text, so "720p" fails although 720 was parsed from it. A false
  // result may still have written to side.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  return error == std::errc{} && end == text.end() && side >= SMALLEST_SIDE && side <= LARGEST_SIDE;
}

/// A build has its packaged folder, "data", beside the program; an installed game has it elsewhere.
void FindInstalledFiles() {
  using namespace engine;
  const std::filesystem::path program = Assets::ProgramFolder();
  std::error_code ignored;
  // The error code keeps a failed lookup from throwing; it then counts as no folder, and the
  // installed paths are used.
  if (std::filesystem::is_directory(program / "data", ignored)) return;
  Folders::SetPackaged(program / INSTALLED_DATA_FOLDER);
  VideoModule::SetFile(program / INSTALLED_VIDEO_MODULE);
}

}  // namespace

bool GameOptions::TrySetSize(std::string_view text) {
  // Splits at the first x: "1280x720" gives "1280" and "720", while "1280x720x2" fails because
  // "720x2" is not wholly a number.
  const std::size_t cross = text.find('x');
  // Both sides are read into locals first, so a good width with a bad height leaves the options as
  // they were.
  int newWidth = 0, newHeight = 0;
  if (cross == std::string_view::npos) return false;
  if (!TryReadSide(text.substr(0, cross), newWidth) || !TryReadSide(text.substr(cross + 1), newHeight)) return false;
  width = newWidth;
  height = newHeight;
  return true;
}

void InstallGame() {
  engine::InstallEngine();
  baselib::InstallBaselib();
  appshell::InstallAppShell();
  commonui::InstallCommonUi();
  core::InstallCore();
  presentation::InstallPresentation();
  world::InstallWorld();
  home::InstallHome();
  minigames::InstallMinigames();
  tutorial::InstallTutorial();
  packs::InstallPacks();
  platform::InstallPlatform();
}

void StartGame(const GameOptions& options) {
  using namespace engine;

  if (options.dataFolder.empty()) {
    Folders::UseUserFolders("wuffet-haven");
  } else {
    Folders::UseFolder(options.dataFolder);
  }
  // Comes after the folder is chosen and before the settings are read from it, so a second game on
  // the same folder stops here.
  if (!Folders::ClaimPersistent()) {
    throw std::runtime_error(
        fmt::format("another game is using the data folder {}; close it first", Folders::Persistent().string()));
  }
  Application::QuitOnSignals();
  FindInstalledFiles();
  Assets::MountFolder(Folders::Packaged());
  // Seeded ahead of the first scene, so that draws made while it loads follow from the seed too.
  Random::SeedRun(options.seed);
  Screen::SetSize(options.width, options.height);
  InstallGame();
  using platform::PlatformSettings;
  platform::DesktopLayer::Start(PlatformSettings::Read(Folders::Persistent() / PlatformSettings::FILE_NAME));
  Scenes::Load(options.isContainer ? CONTAINER_SCENE : LAUNCH_SCENE);
}

}  // namespace app
