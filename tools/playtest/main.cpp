/*
 * Runs a script of playtest commands against the whole game, as a command-line program. The
 * options fill PlayOptions and WriteFaults, then the data folder is settled, the write faults are
 * set up on it, and Play hands the script to a Player. The exit code is 0 when the script ends or
 * the game quits, and 1 when an exception gets out of the run.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/temporary_folder.h"
#include "playtest/script.h"
#include "playtest/write_faults.h"

namespace {

using namespace playtest;

void Play(const PlayOptions& options, std::istream& lines) {
  Player player(options);
  try {
    Script(player).Run(lines);
  } catch (const GameQuit&) {
    // The rest of the script has no game to play.
  }
  // Reached after a quit as well, and still able to fail the run, because Close throws if the game
  // has logged an exception. Other failures skip it and go straight to main.
  player.Close();
}

}  // namespace

int main(int argc, char** argv) {
  PlayOptions options{.printsEvents = true, .keepsEvents = false};
  std::string scriptFile;
  WriteFaults writeFaults;
  const auto setSize = [&](const CLI::results_t& size) { return options.game.TrySetSize(size.front()); };
  // Returning false makes CLI11 reject the option's value. A text that does not parse leaves the
  // clock's start as it was.
  const auto setNow = [&](const CLI::results_t& text) {
    const std::optional<DateTime> now = DateTime::Parse(text.front());
    options.now = now.value_or(options.now);
    return now.has_value();
  };

  CLI::App commandLine("The whole game, with a script in place of a finger. See docs/playtesting.md.", "playtest");
  commandLine.add_option("--data", options.game.dataFolder, "The data folder (a fresh one)")->type_name("DIR");
  commandLine.add_option("--seed", options.game.seed, "The seed of all random numbers (1)");
  commandLine.add_option("--size", setSize, "The screen's size (1280x720)")->type_name("WxH");
  commandLine.add_option("--now", setNow, "The wall clock at the start")->type_name("\"MM/DD/YYYY hh:mm:ss\"");
  commandLine.add_option("--scene", options.scene, "Go straight from the menu to this scene")->type_name("NAME");
  commandLine.add_flag("--container", options.game.isContainer, "Start from the content packs");
  commandLine.add_flag("--test-assets", options.usesTestAssets, "Add the assets of the tests to the game's");
  commandLine.add_flag("--empty", options.isEmpty, "Start no game: only clear the screen whenever it is drawn");
  commandLine.add_flag("--window", options.usesWindow, "Draw in a real window, in real time");
  commandLine.add_option("--film", options.filmFolder, "Shoot the screen into this folder as the game plays")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--film-every", options.filmEvery, "The game seconds between two shots of the film (3)");
  commandLine.add_flag("--log-writes", writeFaults.isLogged, "Print each file write as it begins, with its number");
  commandLine.add_option("--kill-before-write", writeFaults.killBefore, "Kill the process as write N begins")
      ->type_name("N");
  commandLine.add_option("--fail-write", writeFaults.failOnce, "Make write N fail")->type_name("N");
  commandLine.add_option("--fail-writes-from", writeFaults.failFrom, "Make write N and every later one fail")
      ->type_name("N");
  commandLine
      .add_option("--block-file-at-write", writeFaults.blockFrom, "Make write N and every later one of its file fail")
      ->type_name("N");
  commandLine
      .add_option("--keep-before-writes", writeFaults.keepFolder,
                  "Copy the data folder into DIR/N as each write N begins")
      ->type_name("DIR");
  commandLine.add_option("script", scriptFile, "The script (standard input)")->check(CLI::ExistingFile);
  // Returns from main on a bad option or on --help, before any folder is made or game started.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Declared ahead of the game's run so that it outlives it. It is made even when --data names
    // another folder.
    const TemporaryFolder freshFolder("wuffet-playtest");
    if (options.game.dataFolder.empty()) options.game.dataFolder = freshFolder.Path();
    // Has to follow the choice of folder and precede Play, whose Player starts the game and may
    // cause the first writes.
    writeFaults.Inject(options.game.dataFolder);
    std::ifstream file(scriptFile);
    Play(options, scriptFile.empty() ? std::cin : file);
  } catch (const std::exception& failure) {
    // Brings out the buffered events first, so that the failure comes after them where both
    // streams share a terminal.
    std::fflush(stdout);
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
  }
}
