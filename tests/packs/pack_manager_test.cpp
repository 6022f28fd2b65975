/*
 * Drives the main and the sub-game pack managers against real files in two places: the packaged
 * folder, which holds what the game ships, and the live folder, which a launch fills from it. A
 * typical test ships or installs a pack, launches, and then looks at the files, the stored
 * preferences and the log. What is copied depends on the two versions, on a stored key that tells
 * whether the last copy finished, and on the settings, so these have to be in place before Launch.
 * Later tests load bundles and scenes, read packs by request and wait for the network.
 */
#include "baselib/settings/setting_reader.h"
#include "engine/base/application.h"
#include "engine/net/network.h"
#include "engine/storage/file.h"
#include "engine/storage/nrbf_mapping.h"
#include "engine/storage/preferences.h"
#include "engine/storage/safe_file.h"
#include "pack_fixture.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "support/engine_test.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Version 4 is what the copy cases below are measured against. Bundle names gain the pack's name
// when written: more/a in mainapp becomes mainapp/more/a, and its live file is
// mainapp/mainapp/more/a.
const packing::PackSource SHIPPED =
    test::PackFixture::Source(4, {{.Name = "launch", .Files = {"templates/Launcher.yaml"}},
                                  {.Name = "more/a", .Files = {"text/a.txt"}},
                                  {.Name = "more/b", .Files = {"text/b.txt"}}});

class PackManager : public testing::Test {
 protected:
  static AssetBundleManager& Main() { return *AssetBundleManager::Instance(); }
  static baselib::SettingAsset& Settings() { return *baselib::SettingReader::ScriptableObject(); }

  // Steps until the launch has ended, which is not the same as being ready: WaitForLaunch also
  // turns true after a failure, so each test checks IsReady for itself.
  void Launch() {
    Main().Relaunch();
    ASSERT_TRUE(::test::StepUntil([] { return Main().WaitForLaunch(); }, 5));
  }
  fs::path LivePack() const { return m_packs.Live() / "mainapp"; }
  /// Marks the installed bundle, so that a copy shows as its loss.
  void MarkInstalled() const { SafeFile::WriteOrThrow(LivePack() / "mainapp/launch", "marked"); }
  bool WasCopied() const { return ReadFile(LivePack() / "mainapp/launch") != "marked"; }
  std::string Log() const {
    std::string log;
    for (const std::string& line : ::test::LoggedLines()) log += line + "\n";
    return log;
  }

  test::PackFixture m_packs;
};

TEST_F(PackManager, FirstRunCopiesThePackAndTheNextCopiesNothing) {
  m_packs.Ship("mainapp", SHIPPED);
  Launch();
  EXPECT_TRUE(Main().IsReady());
  EXPECT_FALSE(Main().IsLaunching);
  EXPECT_EQ(Main().Version, 4u);
  for (const char* file :
       {"AssetBundle", "ResourcesManifest.cfg", "mainapp/launch", "mainapp/more/a", "mainapp/more/b"}) {
    EXPECT_TRUE(IsFile(LivePack() / file)) << file;
  }
  EXPECT_FALSE(fs::exists(m_packs.Live() / "Cache/mainapp/ResourcesManifest.cfg"));
  EXPECT_EQ(Preferences::GetInt("mainapp_CopyAllInitialFiles_IsFinished"), 1);
  EXPECT_EQ(Preferences::GetString("Copied_Version_mainapp"), Application::Version());
  EXPECT_EQ(Main().MainManifest->GetAllAssetBundles().size(), 3u);

  // A second copy would overwrite the mark, so finding it again shows that the bundle was left
  // alone.
  MarkInstalled();
  Launch();
  EXPECT_TRUE(Main().IsReady());
  EXPECT_FALSE(WasCopied());
}

TEST_F(PackManager, CopiesByTheVersionRule) {
  m_packs.Ship("mainapp", SHIPPED);
  struct Case {
    uint32_t installed;
    int finishedKey;
    bool isSingleGameApp;
    bool isCopied;
    const char* logged;
  };
  // The shipped version is 4. An installed 3 is smaller and is replaced; a 5 is newer and stays.
  // At 4 against 4 the finished key decides: 0 copies again, 1 leaves the files. With
  // isSingleGameApp the copy is made even then.
  const Case cases[] = {
      {3, 1, false, true, "mainapp  COPY TRUE: Current Version smaller than Resource Version :3  <  4"},
      {5, 1, false, false, ""},
      {4, 0, false, true, "mainapp  COPY TRUE: Current Version == Resource Version :4  ==  4     "},
      {4, 1, false, false, ""},
      {4, 1, true, true, "mainapp  do_initial_copy ===> Sub true"},
  };
  for (const Case& each : cases) {
    // Each case installs the pack afresh, since the one before may have copied over it. The mark
    // has to come after, because the installation writes the same bundle file.
    m_packs.Install("mainapp", test::PackFixture::Source(each.installed, SHIPPED.Bundles));
    MarkInstalled();
    Preferences::SetInt("mainapp_CopyAllInitialFiles_IsFinished", each.finishedKey);
    // An old app version is stored in every case; the rows that copy nothing show that this alone
    // does not bring a copy.
    Preferences::SetString("Copied_Version_mainapp", "0.0.0-older");
    Settings().isSingleGameApp = each.isSingleGameApp;
    Settings().IsNeedHotFix = true;
    Launch();
    EXPECT_TRUE(Main().IsReady()) << each.installed;
    EXPECT_EQ(WasCopied(), each.isCopied) << each.installed << " " << each.finishedKey;
    // The run goes on with the manifest that was installed before the copy.
    EXPECT_EQ(Main().Version, each.installed);
    // The log keeps growing over the cases, but each expected text is different, so an earlier
    // case cannot satisfy a later one.
    if (*each.logged) EXPECT_THAT(Log(), HasSubstr(each.logged));
  }
}

TEST_F(PackManager, CopiesOnlyTheDescriptionsWhenBundlesComeLater) {
  m_packs.Ship("mainapp", SHIPPED);
  Settings().IsRealtimeHotFix = true;
  Launch();
  EXPECT_TRUE(Main().IsReady());
  EXPECT_TRUE(IsFile(LivePack() / "AssetBundle"));
  // The folder of more/a and more/b is made although neither bundle is copied, so a later copy
  // finds it there.
  EXPECT_TRUE(fs::is_directory(LivePack() / "mainapp/more"));
  EXPECT_FALSE(fs::exists(LivePack() / "mainapp/more/a"));

  // A bundle that the copy left out is copied at its first load.
  EXPECT_TRUE(Main().LoadAssetBundle("mainapp/more/a"));
  EXPECT_TRUE(IsFile(LivePack() / "mainapp/more/a"));
}

TEST_F(PackManager, FailsWithoutTheManifestBundle) {
  m_packs.Ship("mainapp", SHIPPED);
  // The bundle named AssetBundle carries the main manifest; the rest of the pack stays as shipped.
  fs::remove(m_packs.Packaged() / "AssetBundle/mainapp/AssetBundle");
  Launch();
  EXPECT_FALSE(Main().IsReady());
  EXPECT_EQ(Main().ErrorCode, emErrorCode::LoadMainManifestFailed);
  // The flag stays set after this failure, so it cannot tell that the launch is over.
  // WaitForLaunch can.
  EXPECT_TRUE(Main().IsLaunching);
  EXPECT_THAT(Log(), HasSubstr("[AssetBundleError] - LoadMainManifestFailed\nmainapp Can't load MainManifest file!"));
}

TEST_F(PackManager, AFailedWriteEndsTheCopyUnfinishedAndTheLaunchStillEnds) {
  m_packs.Ship("mainapp", SHIPPED);
  // A file where the bundles' folder belongs: no bundle can be written.
  fs::create_directories(LivePack());
  SafeFile::WriteOrThrow(LivePack() / "mainapp", "in the way");
  Launch();
  EXPECT_TRUE(Main().WaitForLaunch());
  // The default of 1 would show up if the key had never been written, so 0 proves that the copy
  // marked itself unfinished. By the version rule, a 0 brings another copy even between equal
  // versions.
  EXPECT_EQ(Preferences::GetInt("mainapp_CopyAllInitialFiles_IsFinished", 1), 0);
  EXPECT_THAT(Log(), HasSubstr("mainapp  Could not copy mainapp/launch"));
}

TEST_F(PackManager, ANameTheDiskCannotHoldEndsTheCopyUnfinishedAndTheLaunchStillEnds) {
  m_packs.Ship("mainapp", SHIPPED);
  // Version 1 is below the shipped 4, so the launch is bound to try a copy.
  m_packs.Install("mainapp", test::PackFixture::Source(1, SHIPPED.Bundles));
  // A folder name longer than any file system takes: even asking whether it exists fails.
  const std::string longName = "mainapp/" + std::string(300, 'x') + "/b";
  std::string manifest = ReadFile(LivePack() / "ResourcesManifest.cfg");
  // The text searched for is 16 characters long, so the new entry lands right behind the opening
  // brace as the first bundle, and its closing comma joins it to the ones already there. Doubled
  // braces stand for single ones, and {0} puts the name in twice.
  manifest.insert(manifest.find("\"AssetBundles\":{") + 16,
                  fmt::format(R"("{0}":{{"AssetBundleName":"{0}"}},)", longName));
  SafeFile::WriteOrThrow(LivePack() / "ResourcesManifest.cfg", manifest);
  Launch();
  // The copy broke off, but the installed pack is complete enough to run with.
  EXPECT_TRUE(Main().IsReady());
  EXPECT_EQ(Preferences::GetInt("mainapp_CopyAllInitialFiles_IsFinished", 1), 0);
  EXPECT_THAT(Log(), HasSubstr("mainapp  Could not copy the shipped files"));
}

TEST_F(PackManager, AHostileManifestTouchesNothingOutsideThePack) {
  m_packs.Ship("mainapp", SHIPPED);
  m_packs.Install("mainapp", test::PackFixture::Source(1, SHIPPED.Bundles));
  // The installed manifest, whose bundle list the copy follows, names places outside the pack.
  const fs::path victim = m_packs.Live() / "victim";
  fs::create_directories(victim);
  SafeFile::WriteOrThrow(victim / "keep.txt", "kept");
  std::string manifest = ReadFile(LivePack() / "ResourcesManifest.cfg");
  // A flat name has the pack folder itself for its folder, which must not be emptied of the manifests.
  for (const std::string bad : {"mainapp/../../victim/x", "mainapp/../../../victim/y", "mainappflat"}) {
    manifest.insert(manifest.find("\"AssetBundles\":{") + 16,
                    fmt::format(R"("{0}":{{"AssetBundleName":"{0}"}},)", bad));
  }
  SafeFile::WriteOrThrow(LivePack() / "ResourcesManifest.cfg", manifest);
  Launch();
  EXPECT_TRUE(Main().IsReady());
  EXPECT_EQ(ReadFile(victim / "keep.txt"), "kept");
  EXPECT_THAT(Log(), HasSubstr("Refused the name \"mainapp/../../victim/x\""));
  // The name is refused when a bundle is loaded too, not only during the copy.
  EXPECT_FALSE(Main().LoadAssetBundle("mainapp/../../victim/x"));
}

// The data folder's bundles are anyone's to change: one that is not what its manifest states is taken as one that is
// not there yet, and comes again from the copy that the game ships.
TEST_F(PackManager, ABundleThatIsNotWhatItsManifestStatesIsTakenAsOneNotThereYet) {
  m_packs.Ship("mainapp", SHIPPED);
  Settings().IsNeedHotFix = true;
  Launch();
  ASSERT_TRUE(Main().IsReady());
  const fs::path live = LivePack() / "mainapp/more/a";
  const std::string shipped = ReadFile(live);
  // A missing bundle and a missing asset both give "(none)", so a failed load shows up as a wrong
  // text in the comparison.
  const auto textOf = [](const BundlePtr& bundle) {
    const auto text = bundle ? bundle->LoadAsset<TextAsset>("assets/mainapp/text/a.txt") : std::nullopt;
    return text ? text->bytes : "(none)";
  };
  const std::string text = textOf(Main().LoadAssetBundle("mainapp/more/a"));
  // One changed bit in the middle leaves the size as it was, so this case is caught only if the
  // content is checked and not just the length.
  std::string flipped = shipped;
  flipped[flipped.size() / 2] ^= 1;
  // Another bundle in its place, one with a byte more, one with a byte less, one with a byte changed.
  for (const std::string& wrong :
       {ReadFile(LivePack() / "mainapp/more/b"), shipped + "x", shipped.substr(0, shipped.size() - 1), flipped}) {
    // A bundle still in memory would be handed out again without a look at the file, so it is
    // dropped before the file is changed.
    Main().DisposeAssetBundle("mainapp/more/a", true);
    SafeFile::WriteOrThrow(live, wrong);
    EXPECT_EQ(textOf(Main().LoadAssetBundle("mainapp/more/a")), text);
    // The file on disk is put right as well, not just the bundle in memory.
    EXPECT_EQ(ReadFile(live), shipped);
  }
  EXPECT_THAT(Log(), HasSubstr("does not match its manifest"));

  // With no copy to come from, it is not loaded at all.
  fs::remove(m_packs.Packaged() / "AssetBundle/mainapp/mainapp/more/a");
  Main().DisposeAssetBundle("mainapp/more/a", true);
  SafeFile::WriteOrThrow(live, shipped + "x");
  EXPECT_FALSE(Main().LoadAssetBundle("mainapp/more/a"));
}

TEST_F(PackManager, LoadsBundlesWithTheirDependenciesFromEitherPack) {
  m_packs.Ship("mainapp", SHIPPED);
  // deck needs one bundle from the main pack and one from its own; mast needs one that neither
  // pack has.
  m_packs.Ship(
      "boat",
      test::PackFixture::Source(
          1, {{.Name = "deck", .Files = {"templates/Deck.yaml"}, .Dependencies = {"mainapp/more/a", "boat/sail"}},
              {.Name = "sail", .Files = {"text/sail.txt"}},
              {.Name = "mast", .Dependencies = {"mainapp/gone"}}}));
  Launch();
  auto& sub = *AssetBundleSubGameManager::Instance();
  // No sub-game has been started yet, so there is no pack to load from, although boat is shipped.
  EXPECT_FALSE(sub.LoadAssetBundle("boat/deck"));
  ASSERT_TRUE(sub.Relaunch("Boat", true));
  ASSERT_TRUE(::test::StepUntil([&] { return sub.WaitForLaunch(); }, 5));
  ASSERT_TRUE(sub.IsReady());
  // Relaunched with skip forced off: the bundles were copied too.
  EXPECT_TRUE(IsFile(m_packs.Live() / "boat/boat/sail"));

  const auto deck = sub.LoadAssetBundleAndDependencies("boat/deck", true);
  ASSERT_TRUE(deck);
  std::vector<std::string> loaded;
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) loaded.push_back(bundle->name());
  // Only deck and its two dependencies are in memory. launch, more/b and mast are in the packs
  // too, but nothing asked for them.
  EXPECT_THAT(loaded, testing::UnorderedElementsAre("mainapp/more/a", "boat/sail", "boat/deck"));
  // Found among the loaded bundles, whoever loaded them.
  EXPECT_EQ(Main().LoadAssetBundle("mainapp/more/a"),
            AssetBundleSubGameManager::GetCachedAssetBundle("mainapp/more/a", ""));

  // One missing dependency fails the whole load, and mast itself is not left among the cached
  // bundles.
  EXPECT_FALSE(sub.LoadAssetBundleAndDependencies("boat/mast", true));
  EXPECT_THAT(Log(), HasSubstr("boat/mast's Dependency AssetBundle can't find. Name is mainapp/gone!"));
  EXPECT_FALSE(AssetBundleManager::GetCachedAssetBundle("boat/mast", ""));

  // The pack started as Boat now goes by boat: that exact spelling counts as already running and
  // returns false, while BOAT starts it again. The restart drops every loaded bundle, those of the
  // main pack included.
  EXPECT_FALSE(sub.Relaunch("boat", true));
  EXPECT_TRUE(sub.Relaunch("BOAT", true));
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_EQ(sub.GetAssetBundleCRC("AssetBundle", nullptr), 0u);
}

TEST_F(PackManager, SceneBundlesAreRegisteredAndDroppedOnceTheSceneIsOpen) {
  m_packs.Ship("mainapp", test::PackFixture::Source(1, {{.Name = "scenes/dock", .Files = {"scenes/PackDock.yaml"}}}));
  Launch();
  ASSERT_TRUE(Main().IsSceneExist("PackDock"));
  const auto operation = Main().LoadSceneAsync("PackDock", LoadMode::Single);
  ASSERT_TRUE(operation);
  // The bundle is registered under its full name while the scene loads. Once the scene is open,
  // the bundle is unloaded and the entry goes, but the scene's objects stay.
  EXPECT_TRUE(AssetBundleManager::sceneAssetBundleDic.contains("mainapp/scenes/dock"));
  ASSERT_TRUE(::test::StepUntil([&] { return operation->IsDone(); }, 5));
  EXPECT_TRUE(Object::Find("PackDockRoot"));
  EXPECT_FALSE(AssetBundle::IsLive(AssetBundleManager::currentSceneAssetBundle));
  EXPECT_FALSE(AssetBundleManager::sceneAssetBundleDic.contains("mainapp/scenes/dock"));
  // A scene that no bundle holds gives an empty operation, so callers have to test the result
  // before they wait on it.
  EXPECT_FALSE(Main().LoadSceneAsync("Nowhere", LoadMode::Single));
}

}  // namespace
}  // namespace packs

namespace packs {
namespace {

TEST_F(PackManager, PreparesByRequestFromTheLivePackWithABinaryManifest) {
  m_packs.Install("mainapp", SHIPPED);
  // The preparing routine is started directly here, without Relaunch, so the pack's name has to be
  // set by hand.
  Main().GamePackName = "mainapp";
  // A manifest read by request must be the binary stream: the JSON one is refused.
  Main().StartRoutine(Main().PreloadInitialFiles());
  // The main manifest arrives and launching ends even though the other manifest is refused;
  // IsReady is what tells the difference.
  ASSERT_TRUE(::test::StepUntil([] { return Main().MainManifest && !Main().IsLaunching; }, 5));
  ::test::StepFrames(3);
  EXPECT_FALSE(Main().IsReady());
  EXPECT_THAT(Log(), HasSubstr("Not ResourcesManifest Loaded"));

  const auto manifest = ResourcesManifest::Load((LivePack() / "ResourcesManifest.cfg").string());
  // The same record goes back in the binary encoding, so the encoding is all that changes between
  // the two attempts.
  SafeFile::WriteOrThrow(LivePack() / "ResourcesManifest.cfg", ToNrbf(*manifest->RawData));
  Main().StartRoutine(Main().PreloadInitialFiles());
  ASSERT_TRUE(::test::StepUntil([] { return Main().IsReady(); }, 5));
  EXPECT_EQ(Main().Version, 4u);

  fs::remove(LivePack() / "AssetBundle");
  // Cleared first, so that a manifest left from the earlier run cannot pass for a newly loaded
  // one.
  Main().MainManifest = nullptr;
  Main().StartRoutine(Main().LoadMainManifest());
  ::test::StepFrames(3);
  EXPECT_THAT(Log(), HasSubstr("404: " + Main().ResRoot() + "AssetBundle"));
  EXPECT_FALSE(Main().MainManifest);
}

TEST_F(PackManager, WaitingForTheNetworkEndsWithoutAnyoneToAsk) {
  Network::SetReachability(Reachability::NotReachable);
  const Routine waiting = Main().StartRoutine(Main().CheckNetwork());
  // With no retry handler set nobody could ever answer, so the routine ends at once instead of
  // waiting.
  EXPECT_FALSE(waiting.IsRunning());
  bool isAsked = false;
  AssetBundleDelegates::OnClickRetry = [&](const AssetBundleDelegates::Answer& answer) {
    isAsked = true;
    // The network is back before the answer is given, so the check that follows the retry can
    // succeed.
    Network::SetReachability(Reachability::LocalNetwork);
    answer(true);
  };
  Main().StartRoutine(Main().CheckNetwork());
  ::test::StepFrames(2);
  EXPECT_TRUE(isAsked);
  EXPECT_THAT(Log(), HasSubstr("Clicked: True"));
}

}  // namespace
}  // namespace packs
