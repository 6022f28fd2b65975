/*
 * Tests the background queue that downloads zip packages, unpacks them and later copies their
 * files into the live pack folder. AddTask queues a URL and Run starts the loop; a task goes from
 * ToBeDownloaded to ToBeCopied, and a pass of CheckTaskFinished takes it to Finished. Tasks are
 * reached through static functions, so each test ends with Stop.
 */
#include "baselib/files/platform.h"
#include "baselib/helpers/extensions.h"
#include "baselib/packing/crypt_utils.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/file.h"
#include "packs/background_res_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace packs {
namespace {

namespace fs = std::filesystem;

using Manager = BackgroundResManager;
using State = Manager::BackgroundDownloadTask::TaskState;

/// Ends the background loop and its download before the process does.
void Stop() {
  Manager::Instance()->DestroySelf();
  test::StepFrames();
}

std::string ZipOf(const std::map<std::string, std::string>& entries) {
  const fs::path file = test::TemporaryFolder() / "package.zip";
  engine::ZipWriter zip(file);
  for (const auto& [name, content] : entries) zip.Add(name, content);
  zip.Finish();
  return ReadFile(file);
}

TEST(BackgroundDownload, FetchesAndUnpacksInTheBackgroundAndDeploysAtTheNextLaunch) {
  test::LoopbackServer server;
  const std::string archive = ZipOf({{"mainapp/mainapp/extra", "new bundle"}});
  server.Serve("bg/p.zip", archive);
  // The faults are used in this order: the first request gets the 404, the second breaks off after
  // 40 bytes, and two more complete the file, which makes 4.
  server.Misbehave("bg/p.zip", {.status = 404});
  server.Misbehave("bg/p.zip", {.cutAfter = 40});
  Manager::AddTask(server.Url() + "bg/p.zip", "");
  Manager::Run();

  auto& task = Manager::Tasks()[0];
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return task.state() == State::ToBeCopied; }));
  // Refused, cut off, then taken up again: unchanged since, and the rest.
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(task.md5, baselib::CryptUtils::Md5(archive));
  EXPECT_EQ(task.downloadedTime.size(), 14u);
  EXPECT_EQ(ReadFile(Manager::UnzippedFolder() + "mainapp/mainapp/extra"), "new bundle");
  test::StepFrames(3);
  // The state is saved as a number, 2 for ToBeCopied, so the order of the enum is part of the
  // file's format.
  EXPECT_THAT(ReadFile(Manager::TASK_INFO_FILE()), testing::HasSubstr(R"("_state":2)"));

  const Routine pass = Routine::StartDetached(Manager::CheckTaskFinished());
  ASSERT_TRUE(test::StepUntil([&] { return !pass.IsRunning(); }, 5));
  EXPECT_EQ(task.state(), State::Finished);
  EXPECT_EQ(ReadFile(baselib::Platform::PERSISTENT_DATA_PATH() + "/AssetBundle/mainapp/mainapp/extra"), "new bundle");
  Stop();
}

TEST(BackgroundDownload, ADownloadThatKeepsFailingIsTriedOnceAFrameAndNeverFreezesTheGame) {
  test::LoopbackServer server;
  Manager::AddTask(server.Url() + "bg/missing.zip", "");
  Manager::AddTask("nowhere:bad/none.zip", "");
  Manager::Run();
  // A third request proves that failures are tried again. Neither task is dropped: both remain
  // ToBeDownloaded.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return server.Requests().size() >= 3; }));
  test::StepFrames(30);
  EXPECT_EQ(Manager::Tasks()[0].state(), State::ToBeDownloaded);
  EXPECT_EQ(Manager::Tasks()[1].state(), State::ToBeDownloaded);
  Stop();
}

}  // namespace
}  // namespace packs
