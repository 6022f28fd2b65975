/*
 * Checks the manifest from bytes to answers: reading it from files or memory, building the look-up
 * tables, and finding bundles by asset, scene or load order. Further tests cover the paths and
 * names that the rest of the pack code relies on, and the package list and download cache, which
 * are read and saved in a similar way. Records are either written to a temporary folder and
 * loaded, or built in memory and handed to ResourcesManifest directly.
 */
#include "baselib/serializers/simple_binary_serializer.h"
#include "baselib/settings/setting_reader.h"
#include "engine/storage/file.h"
#include "engine/storage/safe_file.h"
#include "packs/download_cache.h"
#include "packs/resources_manager.h"
#include "packs/resources_manifest.h"
#include "packs/resources_packages.h"
#include "support/engine_test.h"

namespace packs {
namespace {

using testing::ElementsAre;

// mainapp/b stands before mainapp/a, so file order can be told from sorted order. Both list
// shared.png and the Dock scene, which shows who wins a tie. Fields are left out of either bundle
// to bring out the defaults.
constexpr const char* MANIFEST = R"({"Version": 7,
  "AssetBundles": {
    "mainapp/b": {"AssetBundleName": "mainapp/b", "Assets": ["assets/mainapp/shared.png", "assets/mainapp/door.prefab"],
                  "Scenes": ["Assets/MainApp/Scenes/Dock.yaml"], "Crc": 3735928559, "Size": 12},
    "mainapp/a": {"AssetBundleName": "mainapp/a", "Assets": ["assets/mainapp/shared.png"],
                  "Scenes": ["Assets/MainApp/Scenes/Dock.yaml"], "LoadOrder": 3}},
  "Scenes": {"Dock": {"SceneLevelName": "Dock", "ScenePath": "Assets/MainApp/Scenes/Dock.yaml"}}})";

// Returns the full path of the new file. A failed write throws, so no test goes on without its
// input.
std::string Write(const std::string& name, std::string_view bytes) {
  const std::string path = (test::TemporaryFolder() / name).string();
  SafeFile::WriteOrThrow(path, bytes);
  return path;
}

TEST(Manifest, ReadsJsonInFileOrderWithDefaultsAndBuildsTheTables) {
  const auto manifest = ResourcesManifest::Load(Write("m.cfg", MANIFEST));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->RawData->Version, 7u);
  ASSERT_EQ(manifest->RawData->AssetBundles.size(), 2u);
  EXPECT_EQ(manifest->RawData->AssetBundles[0].first, "mainapp/b");
  // The JSON gives no LoadOrder for this bundle, and a missing one means 255, not 0.
  EXPECT_EQ(manifest->Find("mainapp/b")->LoadOrder, 255);
  // The file holds the number in decimal, 3735928559; ToString prints the same value in
  // hexadecimal.
  EXPECT_EQ(manifest->GetAssetBundleCrc("mainapp/b"), 0xDEADBEEFu);
  EXPECT_EQ(manifest->Find("mainapp/b")->ToString(), "\nmainapp/b\nSize:12\nCrc:DEADBEEF");
  EXPECT_THAT(manifest->Data.AssetTable.at("assets/mainapp/shared.png"), ElementsAre("mainapp/b", "mainapp/a"));
  // Both bundles hold the Dock scene; the answer is the one that comes first in the file.
  EXPECT_EQ(manifest->GetAssetBundleNameBySceneLevelName("Dock"), "mainapp/b");
  EXPECT_EQ(manifest->GetAssetBundleNameBySceneLevelName("Nowhere"), std::nullopt);
  EXPECT_EQ(manifest->GetAssetBundleInfo("", true), nullptr);
  EXPECT_EQ(manifest->GetAssetBundleSize("mainapp/zzz"), 0);
  // The arguments are the same in both calls: what differs is that the second manifest was never
  // given a record.
  EXPECT_TRUE(manifest->CheckRawData("", false));
  EXPECT_FALSE(ResourcesManifest().CheckRawData("", false));
}

TEST(Manifest, ReadsTheBinaryStreamAndTakesOnlyThatFromBytes) {
  ResourcesManifestRawData record;
  record.Version = 4;
  record.AssetBundles.push_back({"mainapp/x", {.AssetBundleName = "mainapp/x", .Assets = {"assets/mainapp/x.bytes"}}});
  std::string bytes;
  ASSERT_TRUE(baselib::SimpleBinarySerializer::SerializeToBytes(record, bytes));

  const auto fromFile = ResourcesManifest::Load(Write("m.bin", bytes));
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->RawData->Version, 4u);
  EXPECT_EQ(fromFile->Find("mainapp/x")->LoadOrder, 255);
  ASSERT_TRUE(ResourcesManifest::LoadContent(bytes));
  // Load takes this same JSON from a file, but from bytes in memory only the binary stream is
  // accepted.
  EXPECT_FALSE(ResourcesManifest::LoadContent(MANIFEST));
  // Unreadable content, an empty file and a missing file all give an empty result instead of an
  // exception.
  EXPECT_FALSE(ResourcesManifest::Load(Write("junk.cfg", "\x01garbage")));
  EXPECT_FALSE(ResourcesManifest::Load(Write("empty.cfg", "")));
  EXPECT_FALSE(ResourcesManifest::Load((test::TemporaryFolder() / "missing.cfg").string()));
}

TEST(Manifest, SearchesOtherEndingsInTurn) {
  ResourcesManifestRawData record;
  record.AssetBundles.push_back(
      {"p/door", {.AssetBundleName = "p/door", .Assets = {"a/door.prefab", "a/sky.png.bytes"}}});
  const ResourcesManifest manifest(std::make_shared<ResourcesManifestRawData>(record));
  // The names tried on the way are read back from the log below, so logging of the misses has to
  // be on.
  ResourcesManager::isLogFuzzySearchError = true;

  // found is the name that the look-up leaves in its argument, hit or miss; tried lists names that
  // must appear in the log as misses.
  struct Case {
    std::string asked, found;
    bool isHit;
    std::vector<std::string> tried;
  };
  // a/door misses as a/door.png and is then found as a/door.prefab. a/moon.png already has an
  // ending and is left as a/moon.png.bytes, though that is not there either. a/rock fails with
  // .png, .prefab, .bytes and .jpg and stays at a/rock.psd.
  const Case cases[] = {
      {"a/door", "a/door.prefab", true, {"a/door.png"}},
      {"a/sky.png", "a/sky.png.bytes", true, {}},
      {"a/song.ogg", "a/song.ogg", false, {}},
      {"a/moon.png", "a/moon.png.bytes", false, {}},
      {"a/rock", "a/rock.psd", false, {"a/rock.png", "a/rock.prefab", "a/rock.bytes", "a/rock.jpg"}},
  };
  for (const Case& each : cases) {
    std::string asset = each.asked;
    // The log also holds the lines of earlier cases, so only those from this index on count for
    // this one.
    const std::size_t before = test::LoggedLines().size();
    EXPECT_EQ(manifest.GetAllAssetBundleName(asset).has_value(), each.isHit) << each.asked;
    EXPECT_EQ(asset, each.found);
    std::string log;
    for (std::size_t i = before; i < test::LoggedLines().size(); ++i) log += test::LoggedLines()[i] + "\n";
    // The space and the line break pin both ends of the name. Without them a/door.png would also
    // match inside a longer name such as a/door.png.bytes.
    for (const std::string& tried : each.tried) EXPECT_THAT(log, testing::HasSubstr(" " + tried + "\n")) << each.asked;
  }
}

TEST(Manifest, PreloadGroupsListShippedBundlesWithTheGroup) {
  ResourcesManifestRawData record;
  record.AssetBundles.push_back({"p/three", {.AssetBundleName = "p/three", .LoadOrder = 3, .IsEmbeded = true}});
  record.AssetBundles.push_back({"p/five", {.AssetBundleName = "p/five", .LoadOrder = 5, .IsEmbeded = true}});
  record.AssetBundles.push_back({"p/far", {.AssetBundleName = "p/far", .LoadOrder = 3}});
  const ResourcesManifest manifest(std::make_shared<ResourcesManifestRawData>(record));
  // For shipped bundles the result holds both of them, p/five with its order of 5 included,
  // besides the group's own p/three, which therefore comes twice. A caller has to cope with
  // repeats.
  EXPECT_THAT(manifest.GetSameLoadOrderAssetBundles(3, true), ElementsAre("p/three", "p/three", "p/five"));
  EXPECT_THAT(manifest.GetSameLoadOrderAssetBundles(3, false), ElementsAre("p/far"));
  EXPECT_THAT(ResourcesManifest().GetSameLoadOrderAssetBundles(3, true), testing::IsEmpty());
}

TEST(Manifest, PathsFollowTheHotFixSwitchWithThePackInLowerCase) {
  baselib::SettingReader::ScriptableObject()->IsNeedHotFix = true;
  // The switch picks the root folder. Below it comes the pack, lowered from MainApp to mainapp,
  // and then the bundle name, which begins with its pack as well; hence mainapp/mainapp/x.
  EXPECT_EQ(Common::GetFileFullName("mainapp/x", "MainApp"), Common::PATH() + "/mainapp/mainapp/x");
  baselib::SettingReader::ScriptableObject()->IsNeedHotFix = false;
  EXPECT_EQ(Common::GetFileFullName("mainapp/x", "MainApp"), Common::INITIAL_PATH() + "/mainapp/mainapp/x");
  EXPECT_EQ(Common::CACHE_PATH(), Common::PATH() + "/Cache");
  EXPECT_TRUE(Common::INITIAL_PATH().starts_with("file:///"));
  EXPECT_EQ(Common::CalcAssetBundleDownloadURL("http://h/c/"), "http://h/c/AssetBundle/");
  // With or without the closing slash, the address gets exactly one before AssetBundle.
  EXPECT_EQ(Common::CalcAssetBundleDownloadURL("http://h/c"), "http://h/c/AssetBundle/");
}

TEST(Manifest, RefusesNamesThatLeaveThePack) {
  for (const char* bad : {"", "/etc/x", "../x", "mainapp/../../x", "a\\..\\b", ".", "./", "./."})
    EXPECT_FALSE(Common::IsSafeName(bad));
  // Two dots are refused only as a whole part of the path: a..b/c stays inside the pack, and so
  // does a leading "./" with a name after it.
  for (const char* good : {"mainapp/launch", "game1", "a..b/c", "./game1"}) EXPECT_TRUE(Common::IsSafeName(good));
}

TEST(Manifest, PackageListsAndDownloadCachesKeepTheirMapWhenUnreadable) {
  ResourcesPackages packages;
  EXPECT_TRUE(packages.Load(Write("p.cfg", R"({"Packages": {"Boat": {"Name": "Boat", "AssetList": ["a/b.png"]}}})")));
  ASSERT_TRUE(packages.Find("Boat"));
  EXPECT_THAT(packages.Find("Boat")->AssetList, ElementsAre("a/b.png"));
  // The text breaks off in the middle. Load reports that and leaves the entries of the earlier
  // load in place.
  EXPECT_FALSE(packages.Load(Write("bad.cfg", "{\"Packages\": [")));
  EXPECT_TRUE(packages.Find("Boat"));
  EXPECT_FALSE(ResourcesPackages().Load(""));
  EXPECT_TRUE(Common::LoadResourcesPackagesByPath("/nowhere/at/all"));

  DownloadCache cache;
  cache.Data.AssetBundles.push_back({"p/one", {"p/one", "00ff"}});
  // Nothing here creates deep/er, so Save has to make the missing folders itself.
  const std::string path = (test::TemporaryFolder() / "deep/er/DownloadCache.cfg").string();
  ASSERT_TRUE(cache.Save(path));
  // In memory the bundles are a list of pairs; on disk they become a JSON object with the bundle
  // names as keys.
  EXPECT_EQ(ReadFile(path), R"({"AssetBundles":{"p/one":{"AssetBundleName":"p/one","Hash":"00ff"}}})");
  DownloadCache again;
  EXPECT_FALSE(again.HasData());
  ASSERT_TRUE(again.Load(path));
  EXPECT_TRUE(again.HasData());
  EXPECT_EQ(again.Data.AssetBundles[0].second.Hash, "00ff");
}

}  // namespace
}  // namespace packs
