/*
 * Drives AssetBundleTaskDownloader frame by frame with requests for a local file, so no network is
 * needed. The fixture starts the downloader's run on a host component; a deferred task's follow-up
 * notes its path in started, then waits until the test puts that path into released. A test thus
 * decides when a task ends, and reads from started, Count and GetTask how the downloader ordered,
 * kept or dropped its records.
 */
#include "packs/asset_bundle_task_downloader.h"

#include "engine/storage/file.h"
#include "support/engine_test.h"

namespace packs {
namespace {

using Task = AssetBundleTaskDownloader::Task;

class Host final : public Component {};

class TaskDownloader : public testing::Test {
 protected:
  TaskDownloader() {
    host = test::Spawn("name: Host").AddComponent<Host>();
    host->StartRoutine(downloader.Run(host));
    WriteFile(test::TemporaryFolder() / "bundle", "bytes");
  }

  std::shared_ptr<WebRequest> Request() {
    return std::make_shared<WebRequest>(HttpRequest{.url = test::TemporaryFolder() / "bundle"},
                                        WebRequest::Scope::WebAndFiles);
  }

  /// Defers a request whose follow-up waits until it is let go, and notes when that follow-up begins.
  void Defer(const std::string& path) {
    // The follow-up and the request arrive by separate calls and meet under the same key. The last
    // test shows each half alone: a follow-up without a request never begins, and a request
    // without a follow-up leaves nothing in started.
    downloader.QueueTask(path, FollowUp(path), false);
    downloader.SetWebRequest(path, Request(), false);
  }

  // The path is taken by value because the coroutine outlives the call that made it, and a
  // reference could dangle while it waits. The body does not run at the call: Defer makes these in
  // the order a, b, c, yet started gets c first.
  Routine FollowUp(std::string path) {
    started.push_back(path);
    co_await Until([this, path] { return released.contains(path); });
  }

  AssetBundleTaskDownloader downloader;
  Ref<Host> host;
  std::vector<std::string> started;
  std::set<std::string> released;
};

TEST_F(TaskDownloader, RunsTwoDeferredRequestsAtOnceTheNewestFirst) {
  for (const char* path : {"a", "b", "c"}) Defer(path);
  test::StepFrames(5);
  EXPECT_THAT(started, testing::ElementsAre("c", "b"));
  EXPECT_EQ(downloader.Count(), 2);
  EXPECT_TRUE(downloader.GetTask("c")->isStarted());
  EXPECT_TRUE(downloader.GetTask("c")->isDone());
  EXPECT_FALSE(downloader.GetTask("a")->request->IsSent());

  // Ending b frees one of the two slots, which a takes although c is still running.
  released.insert("b");
  test::StepFrames(3);
  EXPECT_THAT(started, testing::ElementsAre("c", "b", "a"));
  EXPECT_FALSE(downloader.GetTask("b"));
  EXPECT_THAT(test::LoggedLines(), testing::Contains("not contains task: b"));
  released.insert("a");
  released.insert("c");
  test::StepFrames(3);
  EXPECT_EQ(downloader.Count(), 0);
  EXPECT_FALSE(downloader.ContainsTask("a"));
}

TEST_F(TaskDownloader, ARunStartedAgainAfterItsHostStoppedTakesUpWhatWasRunning) {
  for (const char* path : {"a", "b"}) Defer(path);
  test::StepFrames(5);
  ASSERT_EQ(downloader.Count(), 2);
  // A relaunch stops every routine of the host, the runners with it, and starts the run again.
  host->StopAllRoutines();
  // The stopped follow-ups of a and b can no longer end by themselves. If their records kept both
  // slots, c would never start, so the new run has to clear them; neither path is ever released
  // here.
  host->StartRoutine(downloader.Run(host));
  Defer("c");
  test::StepFrames(8);
  EXPECT_THAT(started, testing::Contains("c"));
  EXPECT_TRUE(downloader.GetTask("c")->isStarted());
  released.insert("c");
  test::StepFrames(8);
  EXPECT_EQ(downloader.Count(), 0);
  EXPECT_FALSE(downloader.GetTask("a"));
  EXPECT_FALSE(downloader.GetTask("b"));
}

TEST_F(TaskDownloader, KeepsTheFirstRequestOfAKeyAndAbortsAnother) {
  const auto first = Request();
  const Task task = downloader.SetWebRequest("a", first, true);
  const auto second = Request();
  // The key already has a request, so the call returns the existing task and the newcomer is the
  // one that fails.
  EXPECT_EQ(downloader.SetWebRequest("a", second, true), task);
  EXPECT_EQ(task->request, first);
  EXPECT_TRUE(second->Failed());
  EXPECT_FALSE(first->IsSent());

  // Registered to start immediately: never deferred, and its owner removes it.
  test::StepFrames(3);
  EXPECT_FALSE(first->IsSent());
  EXPECT_FALSE(downloader.ContainsTask("a"));
  downloader.QueueTask("a", FollowUp("a"), true);
  EXPECT_TRUE(downloader.ContainsTask("a"));
  downloader.RemoveTask("a");
  EXPECT_FALSE(downloader.GetTask("a"));
  EXPECT_TRUE(first->Failed());
}

TEST_F(TaskDownloader, DiscardsARecordWithoutARequestAndKeepsADeferredOneOnRemoval) {
  downloader.QueueTask("bare", FollowUp("bare"), false);
  downloader.SetWebRequest("x", Request(), false);
  downloader.SetWebRequest("y", Request(), false);
  downloader.SetWebRequest("z", Request(), false);
  // Still on the stack: removal leaves it as it is.
  downloader.RemoveTask("x");
  downloader.RemoveTask("bare");
  EXPECT_TRUE(downloader.GetTask("x"));
  test::StepFrames(12);
  EXPECT_THAT(started, testing::IsEmpty());
  // The record without a request outlasts both RemoveTask and the frames but is not counted.
  // ClearAll below is what drops it.
  EXPECT_TRUE(downloader.GetTask("bare"));
  EXPECT_FALSE(downloader.GetTask("x"));
  EXPECT_EQ(downloader.Count(), 0);

  downloader.SetWebRequest("done", Request(), true)->SendWebRequest();
  downloader.SetTaskIsDone("done");
  // Marking a task done lets go of its request, and isDone reads false afterwards.
  EXPECT_FALSE(downloader.GetTask("done")->request);
  EXPECT_FALSE(downloader.GetTask("done")->isDone());
  downloader.ClearAll();
  EXPECT_FALSE(downloader.GetTask("bare"));
}

}  // namespace
}  // namespace packs
