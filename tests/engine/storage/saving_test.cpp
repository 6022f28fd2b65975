/*
 * Checks that saves survive failure, and that folders and preferences behave around them. SafeFile
 * reports its steps Opened, Written and Renamed to a watcher, and the tests use that hook to count
 * writes, throw, or end a forked process at a chosen point. Preferences are then checked through
 * the file they leave on disk, since pausing and closing the application save them.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/storage/damaged_file.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/install.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Step = SafeFile::Step;

TEST(SafeFile, DoesNotWriteEqualBytesAgain) {
  const fs::path path = test::TemporaryFolder() / "new/save";
  int writes = 0;
  // Counts files that were put in place. Of the five calls the repeated "one" and the repeated
  // empty text add nothing, which leaves 3; a file that is empty still differs from "one".
  SafeFile::Watch([&](const fs::path&, Step step) { writes += step == Step::Renamed; });
  for (const char* bytes : {"one", "one", "", "", "two"}) EXPECT_TRUE(SafeFile::Write(path, bytes));
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(SafeFile::Read(path), "two");
}

TEST(SafeFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  const fs::path path = test::TemporaryFolder() / "save";
  SafeFile::Write(path, "old");
  // Written is reported before the rename, so throwing here stops the save while the old file is
  // still in place.
  SafeFile::Watch([](const fs::path&, Step step) {
    if (step == Step::Written) throw std::system_error(ENOSPC, std::generic_category(), "Cannot sync");
  });
  EXPECT_FALSE(SafeFile::Write(path, "new"));
  EXPECT_EQ(SafeFile::Read(path), "old");
  EXPECT_THAT(test::LoggedLines().back(), testing::HasSubstr("No space left"));
  // One entry left means that the failed write removed its temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(test::TemporaryFolder()), {}), 1);
}

TEST(SafeFile, AKilledProcessLeavesTheOldFileOrTheNew) {
  const fs::path path = test::TemporaryFolder() / "save";
  for (const Step fatal : {Step::Opened, Step::Written, Step::Renamed}) {
    SafeFile::Write(path, "old");
    const pid_t child = fork();
    if (child == 0) {
      SafeFile::Watch([&](const fs::path&, Step step) {
        // _exit skips destructors and exit handlers, so nothing is tidied up, much as in a killed
        // process.
        if (step == fatal) _exit(0);
      });
      SafeFile::Write(path, "new");
      // Reached only if the fatal step was never reported; the status check in the parent then
      // fails.
      _exit(1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    // The rename is the turning point: death before it leaves the old bytes, death after it the
    // new ones. The next round must also save over whatever the child left behind.
    EXPECT_EQ(SafeFile::Read(path), fatal == Step::Renamed ? "new" : "old");
  }
}

// Past the file-size limit a write fails as on a full disk, rather than ending the game in its middle.
TEST(SafeFile, AWritePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  const fs::path path = test::TemporaryFolder() / "save";
  SafeFile::Write(path, "old");
  const pid_t child = fork();
  if (child == 0) {
    // Exceeding the limit raises SIGXFSZ, which ends a process by default. It has to be dealt with
    // before the write, or the child dies by the signal and its status is not 0.
    Application::QuitOnSignals();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowered in the child alone, so the test process keeps its own limit. 2000 bytes then cannot
    // fit into 1000.
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(!SafeFile::Write(path, std::string(2000, 'x')) && SafeFile::Read(path) == "old" ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(test::TemporaryFolder()), {}), 1);
}

// A FIFO would hold the open for ever and a device would never end; the longest file would exhaust memory.
TEST(SafeFile, ReadsOnlyRegularFilesOfBoundedSizeAndNeverWaits) {
  const fs::path folder = test::TemporaryFolder();
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> places = {
      {"fifo", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"zeros", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"long",
       [](const fs::path& path) {
         WriteFile(path, "");
         // Growing the file by resizing writes no data, so one byte past the limit is quick to
         // make.
         fs::resize_file(path, MAX_READ_BYTES + 1);
       }},
  };
  for (const auto& [name, make] : places) {
    make(folder / name);
    EXPECT_EQ(SafeFile::Read(folder / name), std::nullopt) << name;
    // A file cannot be renamed over a folder, so only the other places are written to.
    if (name == "folder") continue;
    // A save in its place still lands, as a regular file.
    EXPECT_TRUE(SafeFile::Write(folder / name, "saved")) << name;
    EXPECT_EQ(SafeFile::Read(folder / name), "saved") << name;
  }
  WriteFile(folder / "target", "linked");
  fs::create_symlink(folder / "target", folder / "link");
  // A link to a regular file is followed, unlike the one to /dev/zero, whose target is a device.
  EXPECT_EQ(SafeFile::Read(folder / "link"), "linked");
}

TEST(Folders, FollowTheXdgConvention) {
  const fs::path home = test::TemporaryFolder();
  setenv("HOME", home.c_str(), true);
  // The convention demands absolute paths, so this one is passed over for the default below HOME.
  setenv("XDG_DATA_HOME", "relative/is/ignored", true);
  setenv("XDG_CACHE_HOME", (home / "fast/").c_str(), true);
  Folders::UseUserFolders("game");
  EXPECT_EQ(Folders::Persistent(), home / ".local/share/game");
  EXPECT_EQ(Folders::Temporary(), home / "fast/game");
  // The folders are also created, not just named.
  EXPECT_TRUE(fs::is_directory(home / "fast/game"));
}

TEST(Preferences, AreReadByTypeAndSavedAtPauseAndExit) {
  const fs::path file = Folders::Persistent() / "preferences.json";
  // The file must exist before the first read, as its values are what the getters are expected to
  // find.
  WriteFile(file, R"({"count":3,"volume":1.0,"lines":"a\nb"})");
  InstallStorage();
  EXPECT_EQ(Preferences::GetInt("count"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("lines"), "a\nb");
  // 1.0 is stored as a float, so asking for an integer gives the fallback 7 and not 1.
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
  EXPECT_EQ(Preferences::GetString("missing", "none"), "none");

  Preferences::Remove("lines");
  Preferences::SetFloat("volume", 2);
  Application::SetPaused(true);
  EXPECT_EQ(ReadFile(file), R"({"count":3,"volume":2.0})");
  Preferences::Clear();
  Application::Close();
  EXPECT_EQ(ReadFile(file), "{}");
}

TEST(Preferences, SurviveADamagedFileAndRetryAFailedSave) {
  const fs::path file = Folders::Persistent() / "preferences.json";
  WriteFile(file, R"({"count":)");
  EXPECT_FALSE(Preferences::Has("count"));
  Preferences::SetInt("count", 1);
  // Makes the first save fail, whichever step it reports first.
  SafeFile::Watch([](const fs::path&, Step) { throw std::runtime_error("disk full"); });
  Preferences::Save();
  SafeFile::Watch({});
  // A failed save waits a second before it is tried again.
  test::StepSeconds(1);
  Preferences::Save();
  EXPECT_EQ(ReadFile(file), R"({"count":1})");
  // What the damaged file held is kept for a person to look at, as a damaged save is.
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(Folders::Persistent())) {
    if (entry.path().filename().string().starts_with("preferences.json" + std::string(DamagedFile::SUFFIX)))
      kept.push_back(ReadFile(entry.path()));
  }
  // Exactly one copy, with the damaged bytes unchanged, although saving was attempted twice.
  EXPECT_THAT(kept, testing::ElementsAre(R"({"count":)"));
}

TEST(File, TellsNamesThatLeaveAFolder) {
  // Dots matter only when they make up a whole part of the path, so a..b and ..c pass.
  for (const char* name : {"a", "a/b.7z", "a..b/..c", "./a"}) EXPECT_TRUE(StaysInsideFolder(name)) << name;
  // a/../b is refused although it would end up inside, and a backslash separates parts just as a
  // slash does.
  for (const char* name : {"", "/a", "..", "../a", "a/../b", "a/..", "a\\..\\b", "\\a"}) {
    EXPECT_FALSE(StaysInsideFolder(name)) << name;
  }
}

}  // namespace
}  // namespace engine
