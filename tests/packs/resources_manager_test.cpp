/*
 * Tests the static loading front that looks for an asset in the sub-game's pack, then in the main
 * app's, then among the built-in resources, and the replaceable pattern that narrows this search.
 * The fixture ships both packs but leaves the launch to LaunchBoth, so a test can look at the
 * state before and after it. A separate test follows how a launch clears the cache folders of the
 * games listed in a file, and the last one loads through the main manager directly.
 */
#include "packs/resources_manager.h"

#include "baselib/files/platform.h"
#include "baselib/settings/setting_reader.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "pack_fixture.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/local_game_state_info.h"
#include "support/engine_test.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Facade : public testing::Test {
 protected:
  Facade() {
    // The file templates/Shared.yaml is asked for as Prefabs/Shared.prefab. Shared lies only in
    // the main app's pack and Own only in the boat's, so the name of a loaded template tells which
    // pack it came from.
    m_packs.Ship("mainapp", test::PackFixture::Source(1, {{.Name = "shared", .Files = {"templates/Shared.yaml"}}}));
    m_packs.Ship("boat", test::PackFixture::Source(1, {{.Name = "own", .Files = {"templates/Own.yaml"}}}));
    ResourcesManager::SetGameFolderName("boat");
  }

  // Returns void because ASSERT macros return from the function they stand in. A launch that
  // misses the limit marks the test as failed, but the caller goes on.
  static void LaunchBoth() {
    AssetBundleManager::Instance()->Relaunch();
    AssetBundleSubGameManager::Instance()->Relaunch("boat", false);
    ASSERT_TRUE(::test::StepUntil(
        [] { return AssetBundleManager::Instance()->IsReady() && AssetBundleSubGameManager::Instance()->IsReady(); },
        5));
  }
  // Searches all lines logged so far, so a check that a text is absent has to come before the call
  // that logs it.
  static bool Logged(const std::string& text) {
    const auto& lines = ::test::LoggedLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  test::PackFixture m_packs;
};

TEST_F(Facade, FallsBackFromTheSubGameToTheMainAppAndThenToBuiltIns) {
  LaunchBoth();
  EXPECT_EQ(ResourcesManager::LoadByRelativePath<Template<>>("Prefabs/Own.prefab")->Name(), "Own");

  const std::string onlyInMain = "Assets/Game/boat/Prefabs/Shared.prefab";
  // The path lies in the sub-game's folder, which lacks this prefab. This overload falls back to
  // the main app without a word; the one that takes an AssetType logs the fallback.
  EXPECT_EQ(ResourcesManager::Load<Template<>>(onlyInMain, false)->Name(), "Shared");
  EXPECT_FALSE(Logged("Subapp res loading from main: "));
  EXPECT_EQ(ResourcesManager::Load(AssetType<Template<>>{}, onlyInMain, false)->Name(), "Shared");
  EXPECT_TRUE(Logged("Subapp res loading from main: " + onlyInMain));

  // In neither pack: the built-in resource named by the path without its ending.
  EXPECT_TRUE(ResourcesManager::Load<Template<>>("Assets/Resources/Prefabs/_OVLibraryBridge_.prefab", false));
  // Reaches the same built-in as the full path above, so the leading Assets/Resources/ may be left
  // out.
  EXPECT_TRUE(ResourcesManager::Load<Template<>>("Prefabs/_OVLibraryBridge_.prefab", true));
  EXPECT_FALSE(ResourcesManager::Load<Template<>>("Assets/MainApp/Prefabs/Nothing.prefab", true));
  EXPECT_EQ(ResourcesManager::LoadMainAppResource(AssetType<Template<>>{}, "Prefabs/Shared.prefab")->Name(), "Shared");
}

TEST_F(Facade, ThePatternDecidesWhereToLook) {
  const std::string builtIn = "Assets/Resources/Prefabs/_OVLibraryBridge_.prefab";
  // LoadPattern is static, so an assignment holds for the loads after it. This pattern looks in
  // packs alone: the first load fails because nothing is launched yet, the second because
  // built-ins are outside its search.
  ResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
  EXPECT_FALSE(ResourcesManager::Load<Template<>>("Assets/MainApp/Prefabs/Shared.prefab", true));
  EXPECT_FALSE(ResourcesManager::Load<Template<>>(builtIn, false));
  ResourcesManager::LoadPattern = std::make_shared<OriginalResourcesLoadPattern>();
  EXPECT_TRUE(ResourcesManager::Load<Template<>>(builtIn, false));
  LaunchBoth();
  // The packs are ready by now, so it is the pattern that keeps the prefab from being found.
  EXPECT_FALSE(ResourcesManager::Load<Template<>>("Assets/MainApp/Prefabs/Shared.prefab", true));
  ResourcesManager::LoadPattern = std::make_shared<StreamingResourcesLoadPattern>();
  EXPECT_FALSE(ResourcesManager::Load<Template<>>(builtIn, false));
  EXPECT_FALSE(ResourcesManager::Load<Template<>>("Assets/MainApp/Prefabs/Shared.prefab", true));
  ResourcesManager::LoadPattern = std::make_shared<AssetBundleLoadPattern>();
  // The load that failed at the start of the test, with the same kind of pattern; the launch makes
  // the difference.
  EXPECT_TRUE(ResourcesManager::Load<Template<>>("Assets/MainApp/Prefabs/Shared.prefab", true));
  EXPECT_TRUE(ResourcesManager::TryLoadByRelativePath<Template<>>("Prefabs/Own.prefab", false));
}

TEST(GameStates, ReadsTheGamesInFileOrderAndClearsTheirCachesOncePerVersion) {
  test::PackFixture packs;
  // The file has to be in place before Instance() is called, whose result is expected to hold its
  // games right away.
  SafeFile::WriteOrThrow(fs::path(baselib::Platform::PERSISTENT_DATA_PATH()) / LocalGameStateInfo::FILE_NAME,
                         R"({"mLocalGameStateInfo": {"zebra": {"iconInfo": {"filename": "z.png"}},
                             "apple": {"adPic": [{"filename": "a.png"}]}, "../escape": {}},
                             "mLocalBannerInfoDic": {"top": {"app": "x"}}})");
  const LocalGameStateInfo& games = LocalGameStateInfo::Instance();
  // The order is that of the file, not of the alphabet, and the name that leads out of the folder
  // is listed like the others.
  EXPECT_THAT(games.GetGameList(), ElementsAre("zebra", "apple", "../escape"));
  EXPECT_TRUE(games.mLocalGameStateInfo[0].second.adPic.empty());
  // The file gives no type for this picture, so "image" is the default.
  EXPECT_EQ(games.mLocalGameStateInfo[1].second.adPic[0].type, "image");

  packs.Ship("mainapp", test::PackFixture::Source(1, {{.Name = "one", .Files = {"text/one.txt"}}}));
  const fs::path temporary = Folders::Temporary();
  for (const char* folder : {"zebra", "apple"}) fs::create_directories(temporary / folder);
  // This is where "../escape", joined to the temporary folder, would lead. The folder must outlive
  // the clearing.
  fs::create_directories(temporary.parent_path() / "escape");
  fs::create_directories(fs::path(Common::PATH()) / "stale");
  // Set before the launch, since the clearing is over by the time the manager is ready.
  baselib::SettingReader::ScriptableObject()->IsClearCache = true;

  AssetBundleManager::Instance()->Relaunch();
  ASSERT_TRUE(::test::StepUntil([] { return AssetBundleManager::Instance()->IsReady(); }, 5));
  EXPECT_FALSE(fs::exists(temporary / "zebra"));
  EXPECT_FALSE(fs::exists(temporary / "apple"));
  EXPECT_TRUE(fs::exists(temporary.parent_path() / "escape"));
  EXPECT_FALSE(fs::exists(fs::path(Common::PATH()) / "stale"));
  EXPECT_EQ(Preferences::GetInt(AssetBundleManager::IsCacheClearedKey()), 1);

  // Once per version: the next launch keeps what is there.
  fs::create_directories(fs::path(Common::PATH()) / "stale");
  // IsClearCache is still true, so it is the mark in the preferences that spares the folder this
  // time.
  AssetBundleManager::Instance()->Relaunch();
  ASSERT_TRUE(::test::StepUntil([] { return AssetBundleManager::Instance()->IsReady(); }, 5));
  EXPECT_TRUE(fs::exists(fs::path(Common::PATH()) / "stale"));
}

}  // namespace
}  // namespace packs

namespace packs {
namespace {

TEST_F(Facade, AManagerLoadsByTypeAndAsARequestOnlyWhenReady) {
  auto& main = *AssetBundleManager::Instance();
  // Before the launch there is no request at all, rather than one that never gets done.
  EXPECT_FALSE(main.LoadAssetAsync<Template<>>("Assets/MainApp/Prefabs/Shared.prefab"));
  LaunchBoth();
  const auto request = main.LoadAssetAsync<Template<>>("Assets/MainApp/Prefabs/Shared.prefab");
  ASSERT_TRUE(request);
  // Done on return, with no frame stepped in between.
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(request->asset->Name(), "Shared");
  // Any file reads as text.
  EXPECT_EQ(main.LoadAsset(AssetType<TextAsset>{}, "Assets/MainApp/Prefabs/Shared.prefab")->bytes, "name: Shared\n");
  // Asset names are kept in lower case, yet the mixed-case paths above find them.
  EXPECT_THAT(main.FindAllAssetNames("mainapp/shared").value(), ElementsAre("assets/mainapp/prefabs/shared.prefab"));
  EXPECT_TRUE(main.IsAssetExist("assets/mainapp/prefabs/shared.prefab"));
}

}  // namespace
}  // namespace packs
