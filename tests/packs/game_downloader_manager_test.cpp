#include "packs/game_downloader_manager.h"

#include "support/engine_test.h"

namespace packs {
namespace {

using State = GameDownloader::emState;

/// Without the download-URL hook every run ends in its first step, which keeps the queue's own timing in view.
class UpdateQueue : public testing::Test {
 protected:
  UpdateQueue() {
    manager.OnDone.Add([this](GameDownloader& done) { ends.emplace_back(done.GamePackName, done.CurrentState); });
  }

  std::vector<std::string> Started() const {
    std::vector<std::string> packs;
    for (const auto& [pack, state] : ends) packs.push_back(pack);
    return packs;
  }

  GameDownloaderManager& manager = *GameDownloaderManager::Instance();
  std::vector<std::pair<std::string, State>> ends;
};

TEST_F(UpdateQueue, RunsFiveUpdatesAtOnceAndTakesTheRestAsFinishedOnesGo) {
  for (int i = 0; i < 7; ++i) manager.StartDownload("http://127.0.0.1:9/", fmt::format("pack{}", i));
  // The loop's first tick came before the first request was queued.
  test::StepSeconds(0.95f);
  EXPECT_TRUE(ends.empty());
  test::StepSeconds(0.1f);
  ASSERT_THAT(Started(), testing::ElementsAre("pack0", "pack1", "pack2", "pack3", "pack4"));
  EXPECT_EQ(manager.DownloadingCount(), 5);
  EXPECT_EQ(ends[0].second, State::Failed);
  EXPECT_EQ(manager.GetDownloader("pack0")->ErrorCode, emErrorCode::PreprocessError);

  test::StepSeconds(1.05f);
  EXPECT_EQ(Started().size(), 6u);
  EXPECT_FALSE(manager.GetDownloader("pack0"));
  test::StepSeconds(1);
  EXPECT_EQ(Started().size(), 7u);
  ASSERT_TRUE(test::StepUntil([&] { return manager.DownloadingCount() == 0; }, 20));
  EXPECT_FALSE(manager.GetDownloader("pack6"));
}

TEST_F(UpdateQueue, ACancelledRequestIsDroppedAndSizeChecksTakeNoSlot) {
  manager.StartDownload("http://127.0.0.1:9/", "dropped");
  manager.CancelDownload("dropped");
  // Once as the pack's downloader is made anew, once for the cancel itself.
  EXPECT_EQ(ends.size(), 2u);
  for (int i = 0; i < 7; ++i) manager.StartCheckDownloadSize("http://127.0.0.1:9/", fmt::format("size{}", i));
  test::StepSeconds(1.05f);
  // The dropped request still took one of the five.
  EXPECT_EQ(ends.size(), 6u);
  test::StepSeconds(1);
  EXPECT_EQ(ends.size(), 9u);
  EXPECT_EQ(manager.DownloadingCount(), 0);
  EXPECT_EQ(ends[0].second, State::Cancel);
  EXPECT_TRUE(std::ranges::none_of(ends, [](const auto& end) { return end.first == "dropped"; }));
}

TEST_F(UpdateQueue, TwoRequestsForOnePackStartedInOneTickRunOneAfterTheOtherIsStopped) {
  manager.StartDownload("http://127.0.0.1:9/", "twice");
  manager.StartDownload("http://127.0.0.1:9/", "twice");
  ends.clear();
  test::StepSeconds(1.05f);
  ASSERT_TRUE(test::StepUntil([&] { return !manager.GetDownloader("twice"); }, 5));
  EXPECT_THAT(ends, testing::ElementsAre(std::pair("twice", State::Cancel), std::pair("twice", State::Failed)));
}

}  // namespace
}  // namespace packs
