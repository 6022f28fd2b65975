#pragma once

#include <functional>
#include <string>
#include <utility>

#include "playtest/journeys/journeys.h"
#include "playtest/player.h"
#include "support/engine_test.h"

/// A play-through is one or more runs of the whole game on one data folder:
///
///     Play([](Player& player) { StartPlaying(player); player.Tap("HomeButton"); EXPECT_TRUE(...); });
///     EXPECT_THAT(ReadSave("CharacterData_saved.json"), HasSubstr("Home"));
namespace playtest {

/// One run, from launch to the closing of the window. It has a process of its own, so nothing but its failures and its
/// files comes back: what it writes to captured variables is lost.
void Play(const PlayOptions& options, const std::function<void(Player&)>& run);
void Play(const std::function<void(Player&)>& run);

/// A scene played on screens of 16:9, 4:3 and 21:9: `INSTANTIATE_TEST_SUITE_P(All, Suite, EACH_SCREEN, ScreenName)`.
class OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  /// The scene, from the test assets, at this test's size.
  PlayOptions SceneOnThisScreen(std::string scene) const {
    PlayOptions options{.scene = std::move(scene), .usesTestAssets = true};
    std::tie(options.game.width, options.game.height) = GetParam();
    return options;
  }
};
inline const auto EACH_SCREEN = testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1680, 720});
/// "1280x720".
inline std::string ScreenName(const testing::TestParamInfo<std::pair<int, int>>& info) {
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

/// Ends a run at once, as a crash or a flat battery would.
[[noreturn]] void Kill();

/// Kills the run as soon as a file of that name has been written while the condition holds, before any later write
/// begins: a kill that falls between two files which change together.
void KillOnceWritten(
    std::string fileName, std::function<bool()> isTheMoment = [] { return true; });

/// Empties the data folder, for the next case of a table.
void ClearSaves();

/// A file of the data folder; empty when there is none.
std::string ReadSave(const std::string& name);
void WriteSave(const std::string& name, std::string_view contents);

}  // namespace playtest
