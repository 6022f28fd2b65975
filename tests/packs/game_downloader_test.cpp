/*
 * Checks how GameDownloader decides which bundles to fetch and which to remove when a pack goes
 * from one version to the next. No download runs: the test puts a few bundle files and a download
 * cache on disk, builds old and new engine manifests and listings in memory, and calls the
 * comparison directly. Each bundle is named after the one case it stands for, so the expected
 * lists read as the rules.
 */
#include "packs/game_downloader.h"

#include "engine/storage/safe_file.h"
#include "packs/download_cache.h"
#include "packs/resources_manifest.h"
#include "support/engine_test.h"

namespace packs {
namespace {

using testing::ElementsAre;

// A digit stands for a whole hash: '1' becomes 32 ones. Two entries therefore match exactly when
// their digits do.
AssetBundleManifest EngineManifest(const std::vector<std::pair<std::string, char>>& hashes) {
  std::vector<AssetBundleManifest::Entry> entries;
  for (const auto& [name, digit] : hashes) entries.push_back({.Name = name, .Hash = std::string(32, digit)});
  return AssetBundleManifest::FromDirectDependencies(entries);
}

ResourcesManifest Listing(const std::vector<std::string>& names) {
  auto raw = std::make_shared<ResourcesManifestRawData>();
  for (const std::string& name : names) raw->AssetBundles.push_back({name, {.AssetBundleName = name}});
  return ResourcesManifest(raw);
}

TEST(GameDownloader, ComparesTheVersionsByHashPresenceAndListing) {
  GameDownloader& downloader = test::Spawn("name: Updater").AddComponent<GameDownloader>();
  downloader.GamePackName = "MainApp";
  downloader.DOWNLOADCACHE_FILE_PATH = Common::CACHE_PATH() + "/mainapp/DownloadCache.cfg";
  // These four are the bundles present on the device. The one called absent has no file, so its
  // changed hash does not lead to a fetch.
  for (const char* present : {"same", "differs", "cached", "relisted"})
    SafeFile::WriteOrThrow(Common::PATH() + "/mainapp/mainapp/" + present, "bundle");
  DownloadCache cache;
  // The cache holds the new hash, all twos, for cached and the old one, all ones, for differs.
  // Only the first counts as already fetched.
  cache.Data.AssetBundles = {{"mainapp/cached", {"mainapp/cached", std::string(32, '2')}},
                             {"mainapp/differs", {"mainapp/differs", std::string(32, '1')}}};
  ASSERT_TRUE(cache.Save(downloader.DOWNLOADCACHE_FILE_PATH));

  const auto before = EngineManifest({{"mainapp/same", '1'},
                                      {"mainapp/differs", '1'},
                                      {"mainapp/absent", '1'},
                                      {"mainapp/cached", '1'},
                                      {"mainapp/relisted", '1'},
                                      {"mainapp/dropped", '1'}});
  // Against the old manifest, dropped is gone and unlisted is new. The latter is in neither
  // listing and has no file, so it is not fetched.
  const auto after = EngineManifest({{"mainapp/same", '1'},
                                     {"mainapp/differs", '2'},
                                     {"mainapp/absent", '2'},
                                     {"mainapp/cached", '2'},
                                     {"mainapp/relisted", '1'},
                                     {"mainapp/unlisted", '2'}});
  const auto listedBefore = Listing({"mainapp/same", "mainapp/differs", "mainapp/absent", "mainapp/cached"});
  const auto listedAfter = Listing(
      {"mainapp/same", "mainapp/differs", "mainapp/absent", "mainapp/cached", "mainapp/relisted", "mainapp/added"});
  // Both lists start with a stale entry to show that the comparison clears them before filling
  // them.
  std::vector<std::string> download{"left over"};
  std::vector<std::string> remove{"left over"};
  // Newcomers to the listing come first, in listing order: relisted, though its hash is unchanged
  // and its file present, then added, which neither manifest knows. After them comes differs,
  // changed from 1 to 2.
  downloader.CompareAssetBundleDifference(download, remove, &before, &after, &listedBefore, &listedAfter);
  // New to the listing: fetched whatever the hashes say. Changed: only when on the device, and not when the cache
  // holds the new hash.
  EXPECT_THAT(download, ElementsAre("mainapp/relisted", "mainapp/added", "mainapp/differs"));
  // Removal follows the engine manifests: dropped was in neither listing and has no file here, yet
  // it is reported.
  EXPECT_THAT(remove, ElementsAre("mainapp/dropped"));

  // Without an old manifest there is nothing to compare, so both lists come back empty, even
  // though the listings still differ by relisted and added.
  downloader.CompareAssetBundleDifference(download, remove, nullptr, &after, &listedBefore, &listedAfter);
  EXPECT_TRUE(download.empty());
  EXPECT_TRUE(remove.empty());
}

}  // namespace
}  // namespace packs
