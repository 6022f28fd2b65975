/*
 * Downloads files from a local server into the live folder and compares what arrives with what was
 * served. The first group deletes a bundle of an installed pack and lets PackageDownloader fetch
 * it again, which needs a main manager that is ready, since that decides which bundles are
 * missing. The last test stores a single file through ExtendResManager.
 */
#include "packs/package_downloader.h"

#include "engine/storage/file.h"
#include "pack_fixture.h"
#include "packs/asset_bundle_manager.h"
#include "packs/extend_res_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using State = PackageDownloader::emState;

class MissingBundles : public testing::Test {
 protected:
  MissingBundles() {
    m_packs.Ship("mainapp", test::PackFixture::Source(1, {{.Name = "launch", .Files = {"templates/Launcher.yaml"}},
                                                          {.Name = "more", .Files = {"text/more.txt"}}}));
  }
  // The downloader is destroyed, and a frame stepped, while the server and the packs still exist:
  // members go only after this body has run.
  ~MissingBundles() override {
    downloader->Owner().Destroy();
    ::test::StepFrames();
  }

  static void Launch() {
    AssetBundleManager::Instance()->Relaunch();
    ASSERT_TRUE(::test::StepUntil([] { return AssetBundleManager::Instance()->IsReady(); }, 5));
  }

  // IsDone is set after a failure too, so the outcome is read from CurrentState.
  State Run(std::vector<std::string> packages) {
    EXPECT_TRUE(downloader->StartDownload({server.Url()}, std::move(packages)));
    EXPECT_TRUE(::test::StepUntilThreadsGive([&] { return downloader->IsDone; }));
    return downloader->CurrentState;
  }

  test::PackFixture m_packs;
  ::test::LoopbackServer server;
  Ref<PackageDownloader> downloader = ::test::Spawn("name: Fetcher").AddComponent<PackageDownloader>();
};

TEST_F(MissingBundles, FetchesTheMainAppsMissingBundlesOnceItsManagerIsReady) {
  EXPECT_FALSE(downloader->StartDownload({server.Url()}, {"mainapp"}));
  Launch();
  EXPECT_EQ(Run({"mainapp"}), State::Completed);
  // With every bundle in place the run completes without creating a bundle downloader.
  EXPECT_FALSE(downloader->BundleDownloader());

  const fs::path bundle = m_packs.Live() / "mainapp/mainapp/more";
  const std::string bytes = ReadFile(bundle);
  fs::remove(bundle);
  server.Serve("AssetBundle/mainapp/more", bytes);
  // An empty list of packages is an error, even though a bundle is missing at this point.
  EXPECT_EQ(Run({}), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::InvalidPackageName);
  // The package name is matched without regard to case.
  EXPECT_EQ(Run({"MainApp"}), State::Completed);
  EXPECT_EQ(ReadFile(bundle), bytes);
  EXPECT_THAT(downloader->BundleDownloader()->CompleteDownloads(), testing::ElementsAre("mainapp/more"));

  fs::remove(bundle);
  server.Misbehave("AssetBundle/mainapp/more", {.status = 404});
  EXPECT_EQ(Run({"mainapp"}), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::DownloadAssetBundleFailed);
}

TEST(ExtendResManager, StoresAFileInTheFolderOfItsPathUpToTheLastSlash) {
  ::test::LoopbackServer server;
  server.Serve("ext/icons.png", "picture");
  // The folder's name contains the file's name, so cutting the path at the first "icons.png" would
  // give the wrong folder.
  const fs::path folder = ::test::TemporaryFolder() / "icons.png.d";
  ExtendResManager& manager = *ExtendResManager::Instance();
  // The address stops at ext/ and the key is plain icons, so the icons.png that is requested takes
  // its name from the local path.
  manager.ExtendResInfoDic["icons"] = {.url = server.Url() + "ext/", .localPath = (folder / "icons.png").string()};
  std::vector<float> progress;
  const Routine fetch = Routine::StartDetached(manager.DownloadOne(
      "icons", [&](baselib::WebRequestDownload&, int64_t, float, float fraction) { progress.push_back(fraction); }));
  ASSERT_TRUE(::test::StepUntilThreadsGive([&] { return !fetch.IsRunning(); }));
  EXPECT_EQ(ReadFile(folder / "icons.png"), "picture");
  EXPECT_EQ(progress.back(), 1);
  const Routine unknown = Routine::StartDetached(manager.DownloadOne("none", {}));
  EXPECT_FALSE(unknown.IsRunning());
  // Still the one request from before: an unknown key ends the routine without asking the server.
  EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace packs
