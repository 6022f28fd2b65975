/*
 * Runs every play-through in a forked child and turns its exit status into a result of the
 * parent's test. Inside the child, exceptions become test failures, and Kill turns these into exit
 * code 1. The data folder outlives the child, which is how saves pass between runs and the test.
 */
#include "play.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/safe_file.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace playtest {
namespace {

constexpr std::size_t EVENTS_SHOWN_ON_FAILURE = 25;

std::filesystem::path DataFolder() { return test::TemporaryFolder() / "data"; }

void PlayHere(const PlayOptions& options, const std::function<void(Player&)>& run) {
  Player player(options);
  try {
    try {
      run(player);
    } catch (const GameQuit&) {
      // As in the real game, quitting closes it.
    }
    // Reached after a normal end and after a quit alike; an exception from closing is still
    // reported by the outer handler.
    player.Close();
  } catch (const std::exception& failure) {
    const std::span events = player.Events();
    ADD_FAILURE() << fmt::format("At {:.2f} s: {}\nThe last events:\n  {}", Time::Now(), failure.what(),
                                 fmt::join(events.last(std::min(events.size(), EVENTS_SHOWN_ON_FAILURE)), "\n  "));
  }
}

}  // namespace

void Play(const PlayOptions& options, const std::function<void(Player&)>& run) {
  // The child inherits the failure state through fork, so after an earlier failure even a good run
  // would exit with 1.
  if (testing::Test::HasFailure()) return;
  PlayOptions withFolder = options;
  withFolder.game.dataFolder = DataFolder();
  // Text still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Catches what PlayHere lets through, such as an exception from the Player's constructor, so
    // that the child always goes on to Kill and never returns into the parent's test loop.
    EXPECT_NO_THROW(PlayHere(withFolder, run));
#if __has_feature(address_sanitizer)
    // The leak check normally runs at exit, which _exit skips.
    __lsan_do_leak_check();
#endif
    Kill();
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "The run failed.";
}

void Play(const std::function<void(Player&)>& run) { Play({}, run); }

void Kill() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure());
}

void KillOnceWritten(std::string fileName, std::function<bool()> isTheMoment) {
  SafeFile::Watch([fileName = std::move(fileName), isTheMoment = std::move(isTheMoment)](
                      const std::filesystem::path& path, SafeFile::Step step) {
    if (step == SafeFile::Step::Renamed && path.filename() == fileName && isTheMoment()) Kill();
  });
}

void ClearSaves() { std::filesystem::remove_all(DataFolder()); }

std::string ReadSave(const std::string& name) { return SafeFile::Read(DataFolder() / name).value_or(""); }

void WriteSave(const std::string& name, std::string_view contents) {
  SafeFile::WriteOrThrow(DataFolder() / name, contents);
}

}  // namespace playtest
