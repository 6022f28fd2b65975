/*
 * Follows background packages through the states of BackgroundResManager, from a download address
 * to files deployed under AssetBundle. Tests either add tasks through the manager or seed its JSON
 * list on disk, place files where an earlier step would have left them, and then run the launch
 * pass, a single task or the background loop. What counts is the state each task stops in, its
 * error flag, and which files were copied, kept or deleted. The tasks share one unpack folder, so
 * deploying one affects the next.
 */
#include "packs/background_res_manager.h"

#include "baselib/files/platform.h"
#include "baselib/packing/crypt_utils.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using Manager = BackgroundResManager;
using State = Manager::BackgroundDownloadTask::TaskState;

/// Creates the folders on the way.
void Put(const fs::path& file, const std::string& bytes) {
  CreateParentFolder(file);
  WriteFile(file, bytes);
}

fs::path Data() { return baselib::Platform::PERSISTENT_DATA_PATH(); }

// Wraps the given entries in the stored list's JSON. The tests call it before they touch the
// manager, so that the tasks come from the file.
void Seed(const std::string& tasks) { Put(Manager::TASK_INFO_FILE(), R"({"tasks":[)" + tasks + "]}"); }

// Doubled braces are fmt's escape for literal ones. The command goes in unescaped, so a quote or
// backslash in it would spoil the JSON. The state is a bare number: 0 is ToBeDownloaded, 2
// ToBeCopied and 4 Finished.
std::string Task(const std::string& fileName, int state, const std::string& command = "") {
  return fmt::format(R"({{"url":"http://127.0.0.1/bg/","md5":"","luaCmd":"{}","fileName":"{}","downloadedTime":"",)"
                     R"("deployedTime":"","_state":{}}})",
                     command, fileName, state);
}

// ASSERT_TRUE returns from this helper alone, so after a pass that did not end in time the calling
// test still goes on to its own checks.
void RunLaunchPass() {
  const Routine pass = Routine::StartDetached(Manager::CheckTaskFinished());
  ASSERT_TRUE(test::StepUntil([&] { return !pass.IsRunning(); }, 5));
}

TEST(BackgroundResManager, AddsOneTaskPerServerFolder) {
  Manager::AddTask("http://h/zips/zips.zip", "");
  Manager::AddTask("http://h/zips/other.zip", "");
  Manager::AddTask("http://h/more/", "");
  Manager::AddTask("", "");
  // Of the four calls the first alone adds a task: the second names another file in the same
  // folder, the third ends in a slash and so has no file name, and the last is empty.
  ASSERT_EQ(Manager::Tasks().size(), 1u);
  const auto& task = Manager::Tasks()[0];
  EXPECT_EQ(task.url, "http://h/zips/");
  EXPECT_EQ(task.fileName, "zips.zip");
  EXPECT_EQ(task.FileFullName(), Manager::BG_RES_ROOT() + "zips.zip");
  EXPECT_EQ(task.state(), State::ToBeDownloaded);

  Manager::Save();
  EXPECT_EQ(ReadFile(Manager::TASK_INFO_FILE()),
            R"({"tasks":[{"url":"http://h/zips/","md5":"","luaCmd":"","fileName":"zips.zip","downloadedTime":"",)"
            R"("deployedTime":"","_state":0}]})");
  EXPECT_TRUE(Manager::HasTaskToRun());
}

TEST(BackgroundResManager, TheLaunchPassDeploysUnpackedPackagesAndLeavesTheRest) {
  Seed(Task("a.zip", 2) + "," + Task("b.zip", 0) + "," + Task("c.zip", 2, "hatch()"));
  Put(Manager::BG_RES_ROOT() + "a.zip", "archive");
  // The copy keeps relative paths, so this file lands at AssetBundle/mainapp/mainapp/extra. It
  // merges into the folder there instead of replacing it, which is why the file old survives.
  Put(Manager::UnzippedFolder() + "mainapp/mainapp/extra", "new bundle");
  Put(Data() / "AssetBundle/mainapp/mainapp/old", "kept");

  RunLaunchPass();
  const auto& tasks = Manager::Tasks();
  EXPECT_EQ(tasks[0].state(), State::Finished);
  EXPECT_FALSE(tasks[0].isErrorExist);
  EXPECT_EQ(tasks[0].deployedTime.size(), 14u);
  EXPECT_EQ(ReadFile(Data() / "AssetBundle/mainapp/mainapp/extra"), "new bundle");
  EXPECT_EQ(ReadFile(Data() / "AssetBundle/mainapp/mainapp/old"), "kept");
  EXPECT_FALSE(fs::exists(Manager::UnzippedFolder()));
  EXPECT_FALSE(fs::exists(Manager::BG_RES_ROOT() + "a.zip"));
  EXPECT_EQ(tasks[1].state(), State::ToBeDownloaded);
  // Its unpack folder went with the first, and no executor is installed: both stop at their failure until next time.
  EXPECT_EQ(tasks[2].state(), State::ToBeUncompressed);
  EXPECT_TRUE(tasks[2].isErrorExist);
  // The pass also writes its result to disk, so the finished state and deploy time are there for
  // the next launch.
  EXPECT_THAT(ReadFile(Manager::TASK_INFO_FILE()), testing::HasSubstr(R"("fileName":"a.zip","downloadedTime":"",)"
                                                                      R"("deployedTime":")" +
                                                                      tasks[0].deployedTime + R"(","_state":4})"));
}

TEST(BackgroundResManager, ACommandGoesToTheExecutorAndAFailedOneStopsTheTask) {
  Seed(Task("a.zip", 2, "ok") + "," + Task("b.zip", 2, "fail"));
  std::vector<std::string> commands;
  Manager::SetLuaExecutor([&](const std::string& command) {
    commands.push_back(command);
    if (command == "fail") throw std::runtime_error("bad command");
    // Deploying a removes the shared unpack folder, and b needs files there to copy. Writing them
    // from within a's command works because the folder is cleared before the command runs.
    Put(Manager::UnzippedFolder() + "next", "for b");
  });
  Put(Manager::UnzippedFolder() + "first", "for a");
  RunLaunchPass();
  EXPECT_THAT(commands, testing::ElementsAre("ok", "fail"));
  EXPECT_EQ(Manager::Tasks()[0].state(), State::Finished);
  // The copy for b is already done when its command throws. The exception is caught and the task
  // stays at the command step, with its error flag set.
  EXPECT_EQ(Manager::Tasks()[1].state(), State::ToBeExecuted);
  EXPECT_TRUE(Manager::Tasks()[1].isErrorExist);
  EXPECT_TRUE(IsFile(Data() / "AssetBundle/next"));
}

TEST(BackgroundResManager, ABadListIsEmptyAndAStoredNameNeverReachesOutside) {
  Put(Manager::TASK_INFO_FILE(), "{not json");
  EXPECT_TRUE(Manager::Tasks().empty());

  Put(Data() / "victim", "precious");
  Manager::Tasks().clear();
  Manager::Tasks().resize(1);
  // The archive is deleted under its stored name once a package is deployed. Joined to the archive
  // folder, this name climbs two levels, so the deletion has to refuse it while the task still
  // finishes.
  Manager::Tasks()[0].fileName = "../../victim";
  Manager::Tasks()[0].state(State::ToBeCopied);
  Put(Manager::UnzippedFolder() + "x", "x");
  RunLaunchPass();
  EXPECT_EQ(ReadFile(Data() / "victim"), "precious");
  EXPECT_EQ(Manager::Tasks()[0].state(), State::Finished);

  Manager::Tasks()[0].state(State::ToBeUncompressed);
  Manager::Tasks()[0].isErrorExist = false;
  // This check deletes an archive it rejects, as the checksum test below shows, so it is a second
  // place where the stored name could reach the victim file.
  EXPECT_FALSE(Manager::Tasks()[0].CheckFileStateRight());
  EXPECT_EQ(Manager::Tasks()[0].state(), State::ToBeDownloaded);
  EXPECT_EQ(ReadFile(Data() / "victim"), "precious");
}

TEST(BackgroundResManager, AnArchiveIsCheckedAgainstItsChecksumAfterAFailedUnpack) {
  Manager::AddTask("http://h/zips/p.zip", "");
  // The reference points into the manager's list, which must not grow or be cleared while it is in
  // use.
  auto& task = Manager::Tasks()[0];
  const std::string archive = task.FileFullName();
  CreateParentFolder(archive);
  {
    // The block closes the writer before the checksum is taken, so the hash covers the complete
    // file.
    engine::ZipWriter zip(archive);
    zip.Add("../../escaped", "out");
    zip.Finish();
  }
  // The checksum is that of this very archive, so the failure below comes from the entry's
  // climbing path and not from damage. That is why the archive is kept and the state does not fall
  // back to ToBeDownloaded.
  task.md5 = baselib::CryptUtils::Md5FromFile(archive);
  task.state(State::ToBeUncompressed);
  const Routine run = Routine::StartDetached(task.Run(State::ToBeCopied, true));
  ASSERT_TRUE(test::StepUntil([&] { return !run.IsRunning(); }, 5));
  EXPECT_TRUE(task.isErrorExist);
  EXPECT_EQ(task.state(), State::ToBeUncompressed);
  EXPECT_TRUE(IsFile(archive));
  EXPECT_FALSE(fs::exists(Data() / "escaped"));
  EXPECT_FALSE(fs::exists(Data() / "AssetBundle/escaped"));

  // The bytes no longer match the stored checksum, so the check deletes the file and sends the
  // task back to be downloaded.
  Put(archive, "damaged");
  EXPECT_FALSE(task.CheckFileStateRight());
  EXPECT_EQ(task.state(), State::ToBeDownloaded);
  EXPECT_FALSE(fs::exists(archive));
}

TEST(BackgroundResManager, TheBackgroundLoopKeepsSavingWhileATaskIsFinished) {
  Seed(Task("done.zip", 4) + "," + Task("waiting.zip", 2));
  Manager::Run();
  test::StepFrames(3);
  // With the file gone, its return after about five seconds proves a new save, not the one from
  // the start.
  fs::remove(Manager::TASK_INFO_FILE());
  test::StepSeconds(5.1f);
  EXPECT_TRUE(IsFile(Manager::TASK_INFO_FILE()));
  // The launch pass sends a task without an unpack folder back to ToBeUncompressed. Staying at
  // ToBeCopied shows that the loop leaves the copy alone.
  EXPECT_EQ(Manager::Tasks()[1].state(), State::ToBeCopied);
  Manager::Instance()->DestroySelf();
  test::StepFrames();
}

}  // namespace
}  // namespace packs
