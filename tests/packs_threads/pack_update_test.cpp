/*
 * Runs whole updates of the main app's pack from a loopback server, from the description files to
 * the installed version. The fixture writes version 1 as the live pack and version 2 as the served
 * one; Update starts the downloader and steps until it is done, and the tests then look at the
 * requests, the live folder, the cache folder and the live manifest's version. Failures come from
 * queued server faults or damaged files. Bundles already fetched are noted in DownloadCache.cfg,
 * which ties a failed run to the next one.
 */
#include "baselib/packing/compress.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/file.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/safe_file.h"
#include "packs/asset_bundle_manager.h"
#include "packs/common.h"
#include "packs/download_cache.h"
#include "packs/game_downloader.h"
#include "packs/game_downloader_manager.h"
#include "packs/pack_builder.h"
#include "packs/resources_manager.h"
#include "packs/resources_manifest.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using State = GameDownloader::emState;
using Server = test::LoopbackServer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Both versions have this asset with different texts, so its content tells which one is installed:
// "old" for version 1, "new" for version 2.
const std::string NOTE = "assets/mainapp/text/changed.txt";

/// Writes the main app's pack with one text file per bundle, each holding its text.
void WritePack(const fs::path& root, uint32_t version, const std::map<std::string, std::string>& bundles) {
  packing::PackSource source{.Version = version};
  for (const auto& [name, text] : bundles) source.Bundles.push_back({.Name = name, .Files = {"text/" + name + ".txt"}});
  // The builder asks for content by file name, and the name has to be cut back to the bundle's
  // key: "text/kept.txt" has 13 characters, and substr(5, 13 - 9) gives "kept", without the 5 of
  // "text/" and the 4 of ".txt".
  packing::PackBuilder::Write(
      "mainapp", source, [&](const std::string& file) { return bundles.at(file.substr(5, file.size() - 9)); }, root);
}

/// The server's copy of a bundle becomes its compressed form only.
void CompressOnServer(const fs::path& pack, const std::string& bundle) {
  // The bundle's name includes its pack, so mainapp/added in the folder served/mainapp is the file
  // served/mainapp/mainapp/added.
  const fs::path plain = pack / bundle;
  ASSERT_TRUE(baselib::Compress::CompressFileLZMA(plain, plain.string() + ".7z"));
  auto raw = ResourcesManifestRawData::Load(pack / "ResourcesManifest.cfg");
  for (auto& [name, record] : raw->AssetBundles) {
    if (name != bundle) continue;
    // The record has to change together with the file, since it tells the downloader to ask for
    // the .7z and how long that is.
    record.IsCompress = true;
    record.CompressSize = static_cast<int64_t>(fs::file_size(plain.string() + ".7z"));
  }
  // Without the plain file a request for the bare name finds nothing, so an update has to use the
  // packed form.
  fs::remove(plain);
  SafeFile::WriteOrThrow(pack / "ResourcesManifest.cfg", ToJson(*raw));
}

class PackUpdate : public testing::Test {
 protected:
  PackUpdate() {
    // The downloader gets a pack's address from this hook: an address ending in packs/ and the
    // pack mainapp give one ending in packs/mainapp/.
    Common::GetAssetBundleDownloadURLBySubGameFunc = [](const std::string& url, const std::string& pack) {
      return url + pack + "/";
    };
    // Between the two versions one bundle stays, one changes, one is dropped and one is added, so
    // a single update meets each case once.
    WritePack(Common::PATH(), 1, {{"kept", "same"}, {"changed", "old"}, {"dropped", "gone soon"}});
    WritePack(served, 2, {{"kept", "same"}, {"changed", "new"}, {"added", "brand new"}});
    CompressOnServer(served / "mainapp", "mainapp/added");
    Serve();
  }

  /// Its downloads end with it, before the process does.
  ~PackUpdate() override {
    // The body of a destructor runs before the members are destroyed, so the server still exists
    // while the downloads end.
    if (downloader) downloader->Owner().Destroy();
    test::StepFrames();
  }

  // Called again later, it puts the proper files back where a test has served damaged ones.
  void Serve() { server.ServeFolder("packs/", served); }

  // Made at first use and then kept, so a second Update runs on the same component. A test that
  // sets the reference to null gets a new one.
  GameDownloader& Downloader() {
    if (!downloader) downloader = test::Spawn("name: Updater").AddComponent<GameDownloader>();
    return *downloader;
  }

  /// One update to its end, which must come. Notes the whole run's progress at every change.
  State Update() {
    progress.clear();
    // Set before the start, so that the first change is noted too.
    Downloader().OnUpdate = [this](GameDownloader& running) { progress.push_back(running.CurrentProgress()); };
    EXPECT_TRUE(Downloader().StartDownload({server.Url() + "packs/"}, "mainapp"));
    EXPECT_TRUE(test::StepUntilThreadsGive([&] { return downloader->IsDone; }));
    return downloader->CurrentState;
  }

  std::vector<std::string> BundlesAsked() const {
    std::vector<std::string> asked;
    for (const auto& request : server.Requests()) {
      // Bundles lie one folder below the description files, which this prefix leaves out. Cutting
      // 14 characters removes "packs/mainapp/", 6 + 8, and leaves names such as mainapp/changed.
      // The list covers all runs since the server started.
      if (request.path.starts_with("packs/mainapp/mainapp/")) asked.push_back(request.path.substr(14));
    }
    return asked;
  }

  static fs::path Live(const std::string& file) { return fs::path(Common::PATH()) / "mainapp" / file; }
  // An empty name gives the pack's cache folder itself.
  static fs::path Cache(const std::string& file) { return fs::path(Common::CACHE_PATH()) / "mainapp" / file; }
  static uint32_t LiveVersion() { return Common::LoadResourcesManifest("mainapp")->RawData->Version; }

  /// What a fresh start would read for an asset: the bundle that the live manifest names for it.
  static std::string LoadText(std::string asset) {
    const auto bundles = Common::LoadResourcesManifest("mainapp")->GetAllAssetBundleName(asset);
    if (!bundles) return "";
    const auto bundle = AssetBundle::LoadFromFile(Live(bundles->front()));
    if (!bundle) return "";
    const std::string text = bundle->LoadAsset<TextAsset>(asset)->bytes;
    // The text is copied before the unload, which takes the loaded asset with it. Unloading lets a
    // later call read the file anew after an update has replaced it.
    bundle->Unload(true);
    return text;
  }

  const fs::path served = test::TemporaryFolder() / "served";
  Server server;
  Ref<GameDownloader> downloader;
  std::vector<float> progress;
};

TEST_F(PackUpdate, AFailedBundleIsRememberedAndTheNextUpdateFetchesOnlyWhatIsMissing) {
  EXPECT_EQ(LoadText(NOTE), "old");
  server.Misbehave("packs/mainapp/mainapp/added.7z", {.status = 404});
  EXPECT_EQ(Update(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::DownloadAssetBundleFailed);
  // The other bundle still came, and the dropped one went before any download.
  EXPECT_THAT(BundlesAsked(), ElementsAre("mainapp/added.7z", "mainapp/changed"));
  EXPECT_FALSE(fs::exists(Live("mainapp/dropped")));
  // The new manifest goes live after the bundles, so an update that lacks one still counts as
  // version 1, even with another bundle already fetched.
  EXPECT_EQ(LiveVersion(), 1u);
  DownloadCache cache;
  ASSERT_TRUE(cache.Load(Cache("DownloadCache.cfg")));
  // One entry: changed was fetched, added failed, and kept needed no download.
  ASSERT_EQ(cache.Data.AssetBundles.size(), 1u);
  EXPECT_EQ(cache.Data.AssetBundles[0].first, "mainapp/changed");

  EXPECT_EQ(Update(), State::Completed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::None);
  // The list runs over both updates. The second asked for the missing bundle alone, which is the
  // third entry.
  EXPECT_THAT(BundlesAsked(), ElementsAre("mainapp/added.7z", "mainapp/changed", "mainapp/added.7z"));
  EXPECT_EQ(LiveVersion(), 2u);
  EXPECT_FALSE(fs::exists(Cache("")));
  EXPECT_FALSE(fs::exists(Live("mainapp/added.7z")));
  EXPECT_EQ(LoadText(NOTE), "new");
  EXPECT_EQ(LoadText("assets/mainapp/text/added.txt"), "brand new");
  EXPECT_EQ(LoadText("assets/mainapp/text/kept.txt"), "same");
  EXPECT_EQ(downloader->CurrentProgress(), 1);
  EXPECT_THAT(progress, testing::IsSupersetOf({0.8f, 0.85f, 0.9f, 1.0f}));
  // Update clears the notes at its start, so these are the second run's values. NaN needs the
  // check below: every comparison with it is false, so is_sorted would let it pass.
  EXPECT_TRUE(std::ranges::is_sorted(progress)) << testing::PrintToString(progress);
  EXPECT_TRUE(std::ranges::none_of(progress, [](float value) { return std::isnan(value); }));

  // The next start reads the new manifest, and the pack manager loads the new asset from its new bundle.
  ResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
  AssetBundleManager::Instance()->Relaunch();
  ASSERT_TRUE(test::StepUntil([] { return AssetBundleManager::Instance()->WaitForLaunch(); }, 5));
  EXPECT_TRUE(AssetBundleManager::Instance()->IsReady());
  const auto note = ResourcesManager::LoadMainAppResource(AssetType<TextAsset>{}, "text/changed.txt");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->bytes, "new");
}

TEST_F(PackUpdate, TheManagerRunsTheUpdateAndRelaysItsEnd) {
  std::vector<State> ends;
  std::vector<emErrorCode> errors;
  GameDownloaderManager& manager = *GameDownloaderManager::Instance();
  // The manager collects added listeners, while a downloader's own OnDone holds one function that
  // an assignment replaces. The manager also makes its own downloader, so the fixture's stays null
  // in this test.
  manager.OnDone.Add([&](GameDownloader& done) { ends.push_back(done.CurrentState); });
  manager.OnError.Add([&](GameDownloader&, emErrorCode code, const std::string&) { errors.push_back(code); });
  manager.StartDownload(server.Url() + "packs/", "mainapp");
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return !ends.empty(); }));
  EXPECT_THAT(ends, ElementsAre(State::Completed));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(LoadText(NOTE), "new");
  // Gone a tick after its end.
  ASSERT_TRUE(test::StepUntil([&] { return !manager.GetDownloader("mainapp"); }, 3));
}

TEST_F(PackUpdate, TheManagerAlsoLetsGoOfARunThatOutlastsItsFirstTick) {
  server.Misbehave("packs/mainapp/mainapp/added.7z", {.stallAfter = 100});
  std::vector<State> ends;
  GameDownloaderManager& manager = *GameDownloaderManager::Instance();
  manager.OnDone.Add([&](GameDownloader& done) { ends.push_back(done.CurrentState); });
  manager.StartDownload(server.Url() + "packs/", "mainapp");
  // The partial file lies beside its final place with .download added. It does not exist at first;
  // with an error code, file_size then returns a huge value instead of throwing, and the wait goes
  // on.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] {
    std::error_code missing;
    return fs::file_size(Live("mainapp/added.7z.download"), missing) == 100;
  }));
  // Lets the manager's first tick pass while the download is stalled, so that the removal at the
  // end has to come from a later one.
  test::StepSeconds(2);
  EXPECT_TRUE(ends.empty());
  server.Release();
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return !ends.empty(); }));
  EXPECT_THAT(ends, ElementsAre(State::Completed));
  ASSERT_TRUE(test::StepUntil([&] { return !manager.GetDownloader("mainapp"); }, 3));
}

TEST_F(PackUpdate, ASizeCheckCountsWhatAnUpdateWouldFetchAndChangesNothing) {
  Downloader().StartCheckDownloadSize({server.Url() + "packs/"}, "mainapp");
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return downloader->IsDone; }));
  EXPECT_EQ(downloader->CurrentState, State::Completed);
  const auto manifest = ResourcesManifest::Load(served / "mainapp/ResourcesManifest.cfg");
  // A bundle counts with the bytes that would travel: the packed size for added, the plain size
  // for changed, and nothing for kept.
  EXPECT_EQ(downloader->TotalSize,
            manifest->Find("mainapp/added")->CompressSize + manifest->Find("mainapp/changed")->Size);
  EXPECT_TRUE(BundlesAsked().empty());
  // An update removes the dropped bundle before it downloads any, so its presence shows that the
  // check stops short of that.
  EXPECT_TRUE(fs::exists(Live("mainapp/dropped")));
  EXPECT_FALSE(fs::exists(Cache("")));
}

TEST_F(PackUpdate, AFailingOrDamagingServerEndsTheUpdateWithItsError) {
  struct Case {
    std::string path;
    Server::Fault fault;
    emErrorCode code;
  };
  const std::string garbage(64, 'x');
  // The rows run one after another on the same downloader, so each begins with what the failed run
  // before it left behind. The last one announces 100000 bytes and sends fewer, which must count
  // as a failure.
  for (const auto& [path, fault, code] : std::vector<Case>{
           {"packs/mainapp/ResourcesManifest.cfg", {.status = 500}, emErrorCode::DownloadMainConfigFileFailed},
           {"packs/mainapp/AssetBundle", {.cutAfter = 10}, emErrorCode::DownloadMainConfigFileFailed},
           {"packs/mainapp/mainapp/changed", {.statedLength = 100000}, emErrorCode::DownloadAssetBundleFailed},
       }) {
    SCOPED_TRACE(path);
    server.Misbehave(path, fault);
    EXPECT_EQ(Update(), State::Failed);
    EXPECT_EQ(downloader->ErrorCode, code);
    EXPECT_EQ(LiveVersion(), 1u);
  }
  // The bundle that arrived short was neither taken as fetched nor remembered.
  DownloadCache cache;
  cache.Load(Cache("DownloadCache.cfg"));
  // Other bundles may have been remembered by these runs; the one that came short must not be.
  for (const auto& [name, entry] : cache.Data.AssetBundles) EXPECT_NE(name, "mainapp/changed");

  // Damaged description files and a compressed bundle that will not unpack.
  for (const auto& [path, code] : std::vector<std::pair<std::string, emErrorCode>>{
           {"packs/mainapp/ResourcesManifest.cfg", emErrorCode::LoadNewResourcesManiFestFailed},
           {"packs/mainapp/AssetBundle", emErrorCode::LoadNewMainManifestFailed},
           {"packs/mainapp/mainapp/added.7z", emErrorCode::DownloadAssetBundleFailed}}) {
    SCOPED_TRACE(path);
    // Restoring the files has to come before the next damage, or the garbage of the row before
    // would still be served. With the cache gone, bundles are fetched again instead of being taken
    // as done.
    Serve();
    fs::remove_all(Cache(""));
    // The 64 bytes arrive complete, so for the description files the error is that of loading
    // them, not of fetching them as in the table above. Unpacking is part of a bundle's download,
    // hence the download error there.
    server.Serve(path, garbage);
    EXPECT_EQ(Update(), State::Failed);
    EXPECT_EQ(downloader->ErrorCode, code);
    EXPECT_EQ(LiveVersion(), 1u);
    // A run that ends before its bundles has fetched nothing to remember, whatever an earlier run fetched.
    if (code != emErrorCode::DownloadAssetBundleFailed) EXPECT_FALSE(IsFile(Cache("DownloadCache.cfg")));
  }
  EXPECT_THAT(downloader->BundleDownloader()->FailedDownloads(), testing::Contains("mainapp/added"));
  EXPECT_THAT(downloader->BundleDownloader()->CompleteDownloads(), testing::Not(testing::Contains("mainapp/added")));

  Serve();
  // After six failed runs the same downloader must still be able to finish an update.
  EXPECT_EQ(Update(), State::Completed);
  EXPECT_EQ(LoadText(NOTE), "new");
}

TEST_F(PackUpdate, ADescriptionFileThatCannotBeInstalledFailsTheUpdateAndKeepsTheCache) {
  // A folder with a file in it now stands under the description file's name, so the new one cannot
  // be put there. The failure has the same code as a failed download of that file.
  fs::remove(Live("AssetBundle"));
  SafeFile::WriteOrThrow(Live("AssetBundle/in-the-way"), "a folder where the file belongs");
  EXPECT_EQ(Update(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::DownloadMainConfigFileFailed);
  EXPECT_TRUE(IsFile(Cache("AssetBundle")));
  DownloadCache cache;
  ASSERT_TRUE(cache.Load(Cache("DownloadCache.cfg")));
  // Three, with kept among them: the installed AssetBundle file is gone, so there is no old list
  // to compare with and every bundle of version 2 is fetched.
  EXPECT_EQ(cache.Data.AssetBundles.size(), 3u);
}

TEST_F(PackUpdate, AStalledUpdateCanBeStoppedAndALaterOneResumesWhereItWasCut) {
  server.Misbehave("packs/mainapp/mainapp/added.7z", {.stallAfter = 100});
  EXPECT_TRUE(Downloader().StartDownload({server.Url() + "packs/"}, "mainapp"));
  const fs::path partial = Live("mainapp/added.7z.download");
  ASSERT_TRUE(test::StepUntilThreadsGive([&] {
    std::error_code missing;
    return fs::file_size(partial, missing) == 100;
  }));
  test::StepFrames(10);
  EXPECT_FALSE(downloader->IsDone);
  std::vector<State> ends;
  downloader->OnDone = [&](GameDownloader& done) { ends.push_back(done.CurrentState); };
  downloader->CancelDownload();
  // CancelDownload calls OnDone before it returns; no frame is stepped in between.
  EXPECT_THAT(ends, ElementsAre(State::Cancel));
  EXPECT_TRUE(downloader->IsDone);

  // As if the game had been killed: a new downloader, which takes the partial file up again.
  downloader->Owner().Destroy();
  // With the reference gone, Update spawns a new component, which can know of the partial file
  // only from the disk.
  downloader = nullptr;
  test::StepFrames();
  server.Release();
  EXPECT_EQ(Update(), State::Completed);
  const auto requests = server.Requests();
  // Bytes 0 to 99 are already on disk, so the request that resumes has to begin at offset 100.
  // Earlier requests for the same path carry no such range, hence any_of.
  EXPECT_TRUE(std::ranges::any_of(requests, [](const Server::Request& request) {
    return request.path == "packs/mainapp/mainapp/added.7z" && request.headers.contains("range") &&
           request.headers.at("range") == "bytes=100-";
  }));
  EXPECT_EQ(LoadText("assets/mainapp/text/added.txt"), "brand new");
}

TEST_F(PackUpdate, WithoutTheUrlHookNothingStarts) {
  Common::GetAssetBundleDownloadURLBySubGameFunc = nullptr;
  // Update also expects StartDownload to return true, so the missing hook shows in the state and
  // the error code, not in the return value.
  EXPECT_EQ(Update(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::PreprocessError);
  EXPECT_TRUE(server.Requests().empty());
}

/// A manifest bundle that lists the given bundle names, as a server or an earlier update could leave it.
std::string MainManifestListing(const std::vector<std::string>& names) {
  std::vector<AssetBundleManifest::Entry> entries;
  for (const std::string& name : names) entries.push_back({.Name = name, .Hash = std::string(32, 'a')});
  AssetBundle::Index index;
  // The bundle built here is a zip with two entries: the manifest's text, and an index that leads
  // from the asset's name to the entry holding it.
  index.Assets.emplace_back("assetbundlemanifest", AssetBundleManifest::ASSET_NAME);
  const fs::path file = test::TemporaryFolder() / "manifest.zip";
  ZipWriter zip(file);
  zip.Add(AssetBundleManifest::ASSET_NAME, AssetBundleManifest::FromDirectDependencies(entries).ToText());
  zip.Add(AssetBundle::INDEX_ENTRY, ToJson(index));
  zip.Finish();
  return ReadFile(file);
}

TEST_F(PackUpdate, AHostileManifestWritesAndDeletesNothingOutsideItsPack) {
  // The live pack is the folder mainapp beside this file, so "../victim", taken from inside the
  // pack, leads here.
  const fs::path victim = fs::path(Common::PATH()) / "victim";
  SafeFile::WriteOrThrow(victim, "precious");
  // The installed manifest names a file outside the pack, which the new version drops.
  SafeFile::WriteOrThrow(Live("AssetBundle"), MainManifestListing({"../victim", "mainapp/kept"}));
  // The new one adds bundles whose names lead out of the pack.
  auto raw = ResourcesManifestRawData::Load(served / "mainapp/ResourcesManifest.cfg");
  // The names leave the pack in two ways: one climbs out, the other is absolute, and joining an
  // absolute path with the / of std::filesystem discards the folder on its left.
  for (const std::string& name : {"../escaped", "/tmp/escaped-absolute"})
    raw->AssetBundles.push_back({name, {.Size = 4}});
  server.Serve("packs/mainapp/ResourcesManifest.cfg", ToJson(*raw));
  // This is where packs/mainapp/../escaped leads, and "evil" has the 4 bytes that the record
  // states, so neither a missing file nor a wrong size explains why that name fails.
  server.Serve("packs/escaped", "evil");

  EXPECT_EQ(Update(), State::Failed);
  EXPECT_EQ(downloader->ErrorCode, emErrorCode::DownloadAssetBundleFailed);
  EXPECT_EQ(ReadFile(victim), "precious");
  EXPECT_FALSE(fs::exists(fs::path(Common::PATH()) / "escaped"));
  EXPECT_FALSE(fs::exists("/tmp/escaped-absolute"));
  // Just these two fail; the pack's own bundles in the same manifest are not held up by them.
  EXPECT_THAT(downloader->BundleDownloader()->FailedDownloads(),
              UnorderedElementsAre("../escaped", "/tmp/escaped-absolute"));
}

}  // namespace
}  // namespace packs
