#include "engine/storage/journal.h"

#include <cerrno>
#include <functional>

#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/install.h"
#include "engine/storage/safe_file.h"
#include "support/engine_test.h"

/// What flock fails with, as on a file system without locks, while it is not 0.
int lockFailure = 0;

// This program's flock, in place of the C library's, so that a test can stand on such a file system.
extern "C" int flock(int file, int operation) {
  if (lockFailure != 0) {
    errno = lockFailure;
    return -1;
  }
  static const auto next = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
  return next(file, operation);
}

namespace engine {
namespace {

namespace fs = std::filesystem;
using Step = SafeFile::Step;
using testing::AnyOf;

/// Runs the work in a process of its own, as a run of the game, and gives its exit status.
int InAnotherRun(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The two files that the tests' steps write, as the game admits its records.
void AdmitFiles() {
  Journal::Admit("home.json");
  Journal::Admit("basket.json");
}

void WriteTogether(const fs::path& folder, const char* bytes) {
  AdmitFiles();
  const Journal::Step together;
  Journal::Write(folder / "home.json", bytes);
  Journal::Write(folder / "basket.json", bytes);
}

std::string Read(const fs::path& path) { return SafeFile::Read(path).value_or("(none)"); }

// An egg leaves the house for the basket: whichever write a kill cuts short, the next run finds both files old or both
// new, never the egg in both or in neither.
TEST(Journal, AKillDuringAStepLeavesBothFilesOldOrBothNew) {
  struct Case {
    const char* file;
    Step step;
    const char* expected;
  };
  const Case cases[] = {
      {Journal::FILE_NAME, Step::Opened, "old"}, {Journal::FILE_NAME, Step::Renamed, "new"},
      {"home.json", Step::Opened, "new"},        {"home.json", Step::Renamed, "new"},
      {"basket.json", Step::Opened, "new"},      {"basket.json", Step::Renamed, "new"},
  };
  AdmitFiles();
  int number = 0;
  for (const Case& kill : cases) {
    SCOPED_TRACE(std::string(kill.file) + " " + std::to_string(static_cast<int>(kill.step)));
    const fs::path folder = test::TemporaryFolder() / std::to_string(++number);
    ASSERT_EQ(InAnotherRun([&] { WriteTogether(folder, "old"); }), 0);
    ASSERT_EQ(InAnotherRun([&] {
                SafeFile::Watch([&](const fs::path& path, Step step) {
                  if (path.filename() == kill.file && step == kill.step) _exit(7);
                });
                WriteTogether(folder, "new");
              }),
              7);
    EXPECT_EQ(Read(folder / "home.json"), kill.expected);
    EXPECT_EQ(Read(folder / "basket.json"), kill.expected);
    EXPECT_FALSE(fs::exists(folder / Journal::FILE_NAME));
  }
}

// Each file keeps a copy for when something outside damages it. Whatever write a kill cuts short, the copies agree with
// each other as the files do, and none is older than its file: at most one write ahead of it, where a kill fell between
// a file of no step and its copy.
TEST(Journal, AKillLeavesTheCopiesAsNewAsTheirFilesAndAgreeing) {
  struct Case {
    bool together;
    const char* file;
    Step step;
    const char* expected;
    const char* expectedCopy;
  };
  const Case cases[] = {
      {true, Journal::FILE_NAME, Step::Opened, "old", "old"}, {true, Journal::FILE_NAME, Step::Renamed, "new", "new"},
      {true, "home.json.copy", Step::Renamed, "new", "new"},  {true, "home.json", Step::Opened, "new", "new"},
      {true, "basket.json.copy", Step::Opened, "new", "new"}, {true, "basket.json", Step::Renamed, "new", "new"},
      {false, "home.json.copy", Step::Opened, "old", "old"},  {false, "home.json.copy", Step::Renamed, "old", "new"},
      {false, "home.json", Step::Opened, "old", "new"},       {false, "home.json", Step::Renamed, "new", "new"},
  };
  const auto write = [](const fs::path& folder, const char* bytes, bool together) {
    const Journal::Step step;
    for (const char* name : {"home.json", "basket.json"}) {
      if (!together && std::string_view(name) == "basket.json") continue;
      Journal::Write(folder / name, bytes, (folder / name).concat(".copy"));
    }
  };
  AdmitFiles();
  for (const char* copy : {"home.json.copy", "basket.json.copy"}) Journal::Admit(copy);
  int number = 0;
  for (const Case& kill : cases) {
    SCOPED_TRACE(std::string(kill.file) + " " + std::to_string(static_cast<int>(kill.step)) +
                 (kill.together ? " together" : " alone"));
    const fs::path folder = test::TemporaryFolder() / std::to_string(++number);
    ASSERT_EQ(InAnotherRun([&] { write(folder, "old", true); }), 0);
    ASSERT_EQ(InAnotherRun([&] {
                SafeFile::Watch([&](const fs::path& path, Step step) {
                  if (path.filename() == kill.file && step == kill.step) _exit(7);
                });
                write(folder, "new", kill.together);
              }),
              7);
    EXPECT_EQ(Read(folder / "home.json"), kill.expected);
    EXPECT_EQ(Read(folder / "home.json.copy"), kill.expectedCopy);
    EXPECT_EQ(Read(folder / "basket.json"), kill.together ? kill.expected : "old");
    EXPECT_EQ(Read(folder / "basket.json.copy"), kill.together ? kill.expectedCopy : "old");
    EXPECT_FALSE(fs::exists(folder / Journal::FILE_NAME));
  }
}

// A folder in a file's place, a pending file of another user, a file that cannot be replaced: that file alone waits,
// at a growing interval and with one line in the log, and its bytes outlive the run in the journal.
TEST(Journal, AFileThatCannotBeWrittenHoldsBackOnlyItself) {
  const fs::path folder = test::TemporaryFolder();
  const fs::path blocked = folder / "home.json";
  fs::create_directories(blocked / "in the way");
  fs::create_directories(folder / "basket.json.pending/of another user");
  InstallStorage();
  int tries = 0;
  SafeFile::Watch([&](const fs::path& path, Step step) { tries += path == blocked && step == Step::Opened; });

  for (int save = 0; save < 1000; ++save) WriteTogether(folder, save % 2 ? "odd" : "even");
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(ReadFile(folder / "basket.json"), "odd");
  EXPECT_EQ(Read(blocked), "odd");
  test::StepSeconds(130);
  EXPECT_THAT(tries, AnyOf(7, 8, 9));
  EXPECT_EQ(std::ranges::count_if(
                test::LoggedLines(),
                [&](const std::string& line) { return line.starts_with("Could not save " + blocked.string()); }),
            1);

  // The next run reads it from the journal, and it lands once it can.
  EXPECT_EQ(InAnotherRun([&] { _exit(Read(blocked) == "odd" ? 0 : 1); }), 0);
  fs::remove_all(blocked);
  test::StepSeconds(61);
  EXPECT_EQ(ReadFile(blocked), "odd");
  EXPECT_FALSE(fs::exists(folder / Journal::FILE_NAME));
}

/// A journal as the game writes it: for each file, the MD5 of what its step found there ("none" for no file, "other"
/// for one that does not read), and the bytes that the step leaves.
std::string Journaled(std::initializer_list<std::tuple<const char*, const char*, std::string>> files) {
  std::string text = "journal 2\n";
  for (const auto& [name, found, bytes] : files) {
    const std::string_view state = found;
    text += fmt::format("{}\n{}\n{}\n{}\n", name, state == "none" || state == "other" ? std::string(state) : Md5(found),
                        bytes.size(), bytes);
  }
  return text;
}

// A journal that does not read, or that is not of this folder's game, finishes no step, and it is kept aside before
// the next step: one of another folder, one that the files were saved past, one that names a file twice or a file that
// steps never write (the game's settings, a record's good copy), one in either layout cut short.
TEST(Journal, AJournalThatDoesNotReadOrFitChangesNoFile) {
  const std::string journals[] = {
      "home.json\n3\nne",
      "home.json\n18446744073709551615\nbasket.json\n0\n\n",
      "home.json\n99999999999999999999\n\n",
      "home.json\nthree\nnew\n",
      "../home.json\n3\nnew\n",
      "in/home.json\n3\nnew\n",
      "settings.yaml\n3\nnew\n",
      "home.json.good\n3\nnew\n",
      "home.json\n3\nnew\nhome.json\n2\n{}\n",
      Journaled({{"home.json", "old", "new"}, {"home.json", "new", "{}"}}),
      Journaled({{"home.json", "old", "new"}, {"settings.yaml", "none", "new"}}),
      Journaled({{"home.json", "another game's", "new"}, {"basket.json", "another game's", "new"}}),
      Journaled({{"home.json", "none", "new"}, {"basket.json", "none", "new"}}),
      Journaled({{"home.json", "old", "new"}, {"basket.json", "older", "new"}}),
      Journaled({{"home.json", "old", "new"}, {"basket.json", "old", "new"}}).substr(0, 60),
      "journal 2\nhome.json\n3\nnew\n",
  };
  AdmitFiles();
  int number = 0;
  for (const std::string& journal : journals) {
    SCOPED_TRACE(journal);
    const fs::path folder = test::TemporaryFolder() / std::to_string(++number);
    fs::create_directories(folder);
    WriteFile(folder / "home.json", "old");
    WriteFile(folder / "basket.json", "old");
    WriteFile(folder / Journal::FILE_NAME, journal);
    EXPECT_EQ(Read(folder / "home.json"), "old");
    EXPECT_EQ(Read(folder / "basket.json"), "old");
    EXPECT_FALSE(fs::exists(folder / "settings.yaml"));
    EXPECT_EQ(ReadFile(folder / "home.json"), "old");
    WriteTogether(folder, "new");
    EXPECT_EQ(Read(folder / (Journal::FILE_NAME + std::string(".damaged"))), journal);
    EXPECT_FALSE(fs::exists(folder.parent_path() / "home.json"));
  }
}

// A step that a kill cut short is finished where each file is as the step found it or as it leaves it, and where the
// file that could not be written is no longer in the way; a journal of the older layout, left by the game before it
// recorded what its steps found, is finished as it always was.
TEST(Journal, AStepCutShortIsFinishedOverTheFilesThatItFound) {
  struct Case {
    std::string journal;
    std::string_view home;
    /// Empty for no file.
    std::string_view basket;
  };
  const Case cases[] = {
      {Journaled({{"home.json", "old", "new"}, {"basket.json", "old", "new"}}), "old", "old"},
      {Journaled({{"home.json", "old", "new"}, {"basket.json", "old", "new"}}), "new", "old"},
      {Journaled({{"home.json", "old", "new"}, {"basket.json", "none", "new"}}), "new", ""},
      {Journaled({{"home.json", "old", "new"}, {"basket.json", "other", "new"}}), "old", ""},
      {Journaled({{"home.json", "old", "new"}, {"basket.json", "other", "new"}}), "old", "(a folder)"},
      {"home.json\n3\nnew\nbasket.json\n3\nnew\n", "old", "old"},
      {"home.json\n3\nnew\nbasket.json\n3\nnew\n", "new", "another game's"},
  };
  AdmitFiles();
  int number = 0;
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} over {} and {}", test.journal, test.home, test.basket));
    const fs::path folder = test::TemporaryFolder() / std::to_string(++number);
    fs::create_directories(folder);
    WriteFile(folder / "home.json", test.home);
    if (test.basket == "(a folder)") {
      fs::create_directories(folder / "basket.json" / "in the way");
    } else if (!test.basket.empty()) {
      WriteFile(folder / "basket.json", test.basket);
    }
    WriteFile(folder / Journal::FILE_NAME, test.journal);
    ASSERT_EQ(InAnotherRun(
                  [&] { _exit(Read(folder / "home.json") == "new" && Read(folder / "basket.json") == "new" ? 0 : 1); }),
              0);
    EXPECT_EQ(ReadFile(folder / "home.json"), "new");
    EXPECT_EQ(fs::exists(folder / Journal::FILE_NAME), test.basket == "(a folder)");
    EXPECT_FALSE(fs::exists(folder / (Journal::FILE_NAME + std::string(".damaged"))));
  }
}

// A folder or a FIFO in the journal's place would hold back every step for good: it is kept aside, and saving goes on.
// Also where folders lie at the names that it is kept under: it then takes the next, and the oldest makes room.
TEST(Journal, AJournalPlaceThatIsNoFileIsKeptAsideAndEveryStepLands) {
  struct Case {
    bool isFolder;
    int foldersAside;
    const char* keptAs;
  };
  const Case cases[] = {
      {true, 0, ".damaged"},    {false, 0, ".damaged"},  {true, 1, ".damaged-1"},
      {false, 1, ".damaged-1"}, {true, 2, ".damaged-2"}, {false, 3, ".damaged"},
  };
  int number = 0;
  for (const Case& place : cases) {
    SCOPED_TRACE(std::to_string(place.isFolder) + " " + std::to_string(place.foldersAside));
    const fs::path folder = test::TemporaryFolder() / std::to_string(++number);
    const fs::path journal = folder / Journal::FILE_NAME;
    const std::string names[] = {".damaged", ".damaged-1", ".damaged-2"};
    fs::create_directories(folder);
    for (int aside = 0; aside < place.foldersAside; ++aside) {
      const fs::path kept = fs::path(journal).concat(names[aside]);
      fs::create_directories(kept / "kept before");
      // The first is the oldest.
      fs::last_write_time(kept, fs::file_time_type::clock::now() - std::chrono::hours(10 - aside));
    }
    if (place.isFolder) {
      fs::create_directories(journal / "in the way");
    } else {
      ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    }
    WriteTogether(folder, "new");
    WriteTogether(folder, "newer");
    EXPECT_EQ(Read(folder / "home.json"), "newer");
    EXPECT_EQ(ReadFile(folder / "basket.json"), "newer");
    EXPECT_EQ(ReadFile(folder / "home.json"), "newer");
    const fs::path aside = fs::path(journal).concat(place.keptAs);
    EXPECT_EQ(fs::symlink_status(aside).type(), place.isFolder ? fs::file_type::directory : fs::file_type::fifo);
    if (place.isFolder) EXPECT_TRUE(fs::exists(aside / "in the way"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2 + std::clamp(place.foldersAside + 1, 1, 3));
  }
}

// A file of a step of its own that cannot be written outlives a kill in the journal, as one of a larger step does; and
// the log says where its bytes wait.
TEST(Journal, AFileWrittenAloneThatCannotBeWrittenIsKeptInTheJournal) {
  for (const bool isJournalRefused : {false, true}) {
    SCOPED_TRACE(isJournalRefused);
    const fs::path folder = test::TemporaryFolder() / (isJournalRefused ? "refused" : "written");
    const fs::path blocked = folder / "home.json";
    fs::create_directories(blocked / "in the way");
    SafeFile::Watch([&](const fs::path& path, Step step) {
      if (isJournalRefused && path.filename() == Journal::FILE_NAME && step == Step::Opened)
        throw std::runtime_error("refused");
    });
    EXPECT_FALSE(Journal::Write(blocked, "alone"));
    SafeFile::Watch({});
    EXPECT_EQ(fs::exists(folder / Journal::FILE_NAME), !isJournalRefused);
    if (!isJournalRefused) EXPECT_EQ(InAnotherRun([&] { _exit(Read(blocked) == "alone" ? 0 : 1); }), 0);
    const std::string where = isJournalRefused ? "kept in memory alone" : "kept in the journal";
    EXPECT_EQ(std::ranges::count_if(test::LoggedLines(),
                                    [&](const std::string& line) {
                                      return line.starts_with("Could not save " + blocked.string()) &&
                                             line.find(where) != std::string::npos;
                                    }),
              1);
    fs::remove_all(blocked);
    test::StepSeconds(61);
    Journal::Retry();
    EXPECT_EQ(ReadFile(blocked), "alone");
    EXPECT_FALSE(fs::exists(folder / Journal::FILE_NAME));
  }
}

TEST(Journal, TwoProcessesOnOneFolderNeverTearOrMixAFile) {
  const fs::path folder = test::TemporaryFolder();
  const std::string first(100000, 'a');
  const std::string second(50000, 'b');
  const auto writeMany = [&](const std::string& bytes) {
    for (int save = 0; save < 100; ++save) {
      SafeFile::WriteOrThrow(folder / "home.json", bytes);
      SafeFile::WriteOrThrow(folder / "home.json", std::to_string(save));
    }
    SafeFile::WriteOrThrow(folder / "home.json", bytes);
  };
  const pid_t other = fork();
  if (other == 0) {
    writeMany(second);
    _exit(0);
  }
  writeMany(first);
  waitpid(other, nullptr, 0);
  EXPECT_THAT(ReadFile(folder / "home.json"), AnyOf(first, second));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Folders, ASecondGameCannotClaimTheDataFolder) {
  Folders::UseFolder(test::TemporaryFolder());
  ASSERT_TRUE(Folders::ClaimPersistent());
  EXPECT_EQ(InAnotherRun([] { _exit(Folders::ClaimPersistent() ? 0 : 3); }), 3);
}

// Where the folder cannot be locked, a second game is refused all the same, and a game that was killed lets the next
// in.
TEST(Folders, WithoutLocksASecondGameCannotClaimTheDataFolderAndAKilledOneGivesItUp) {
  for (const int failure : {ENOLCK, EINVAL}) {
    SCOPED_TRACE(failure);
    lockFailure = failure;
    Folders::UseFolder(test::TemporaryFolder() / std::to_string(failure));
    const auto claim = [] { _exit(Folders::ClaimPersistent() ? 0 : 3); };
    EXPECT_EQ(InAnotherRun(claim), 0);
    ASSERT_TRUE(Folders::ClaimPersistent());
    ASSERT_TRUE(Folders::ClaimPersistent());
    EXPECT_EQ(InAnotherRun(claim), 3);
  }
  lockFailure = 0;
}

}  // namespace
}  // namespace engine
