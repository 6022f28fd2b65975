/*
 * Tests how the main app's pack manager fetches single bundles on demand, hands over preloaded
 * ones and answers asset requests through promises, and tests the promise type by itself. The
 * fixture ships a pack, moves one bundle from the folder to a loopback server and waits until the
 * manager is ready. The tests then start coroutines or promises, step frames until the expected
 * state is reached, and compare what the callbacks received with the requests that the server
 * counted.
 */
#include "engine/net/network.h"
#include "engine/storage/file.h"
#include "pack_fixture.h"
#include "packs/asset_bundle_delegates.h"
#include "packs/asset_bundle_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace packs {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The main app's pack is ready, but its bundle "mainapp/far" lies only on the server.
class Preload : public testing::Test {
 protected:
  Preload() {
    // A shipped file holds "text of " and its own name, and its asset name is the lower-case path
    // under assets/mainapp: text/far.txt is loaded as assets/mainapp/text/far.txt.
    m_packs.Ship("mainapp",
                 test::PackFixture::Source(1, {{.Name = "near", .Files = {"text/near.txt", "text/plain.bytes"}},
                                               {.Name = "far", .Files = {"text/far.txt"}}}));
    const fs::path far = m_packs.Packaged() / "AssetBundle/mainapp/mainapp/far";
    // The bytes must reach the server before the file is removed, and the removal must precede the
    // launch, so that the manager starts on a folder without a bundle that its manifest still
    // lists.
    m_server.Serve("far", ReadFile(far));
    fs::remove(far);
    Main().Relaunch();
    // ASSERT macros cannot stand in a constructor, so a launch that misses its limit is reported
    // here and the test body still runs.
    EXPECT_TRUE(::test::StepUntil([] { return Main().IsReady(); }, 5));
  }

  static AssetBundleManager& Main() { return *AssetBundleManager::Instance(); }

  // isOver tells a routine that ended without calling back from one that was still running when
  // the steps gave out; both leave the lists empty.
  struct Outcome {
    std::vector<BundlePtr> bundles;
    std::vector<std::string> errors;
    bool isOver = false;
  };
  /// Fetches "mainapp/far" from the path and steps until the routine has ended.
  Outcome Fetch(const std::string& path, bool retry) {
    Outcome outcome;
    const Routine routine = Main().StartRoutine(Main().PreloadAssetBundleCoroutine(
        "mainapp/far", m_server.Url() + path, [&](BundlePtr bundle) { outcome.bundles.push_back(bundle); }, nullptr,
        [&](const std::runtime_error& error) { outcome.errors.push_back(error.what()); }, retry, 0, nullptr, true,
        false));
    outcome.isOver = ::test::StepUntilThreadsGive([&] { return !routine.IsRunning(); });
    return outcome;
  }
  // Counts over the whole life of the server, so the numbers within one test add up. A path
  // matches with or without a leading slash.
  int RequestsFor(const std::string& path) const {
    const auto requests = m_server.Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const auto& r) { return r.path == "/" + path || r.path == path; }));
  }

  test::PackFixture m_packs;
  ::test::LoopbackServer m_server;
};

TEST_F(Preload, FetchesWhatThePackFolderLacksAndChecksItsCrc) {
  const Outcome fetched = Fetch("far", true);
  ASSERT_TRUE(fetched.isOver);
  ASSERT_EQ(fetched.bundles.size(), 1u);
  EXPECT_EQ(fetched.bundles[0]->name(), "mainapp/far");
  EXPECT_EQ(fetched.bundles[0]->LoadAsset<TextAsset>("assets/mainapp/text/far.txt")->bytes, "text of text/far.txt");
  EXPECT_TRUE(fetched.errors.empty());

  // Answers of another bundle's bytes fail the CRC that the manifest gives.
  AssetBundle::UnloadAllAssetBundles(false);
  // The near bundle is well formed, so what gets refused is a valid bundle under another's name,
  // not damaged bytes.
  m_server.Serve("wrong", ReadFile(m_packs.Live() / "mainapp/mainapp/near"));
  const Outcome wrong = Fetch("wrong", true);
  EXPECT_TRUE(wrong.bundles.empty());
  EXPECT_THAT(wrong.errors, testing::ElementsAre("request is not assetbundle"));
}

TEST_F(Preload, ReportsA404AtOnceAndRetriesOtherFailuresOnce) {
  // Retry is allowed here, yet one request is counted below: a 404 is final at the first answer.
  const Outcome missing = Fetch("nowhere", true);
  ASSERT_TRUE(missing.isOver);
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_THAT(missing.errors[0], HasSubstr("\nCheck Fetch PATH:" + m_server.Url() + "nowhere"));
  EXPECT_EQ(RequestsFor("nowhere"), 1);

  // Faults queue up, one for each request. Two of them use up the first try and its retry; a third
  // request would get the real bundle.
  m_server.Misbehave("far", {.status = 500});
  m_server.Misbehave("far", {.status = 500});
  const Outcome failing = Fetch("far", true);
  ASSERT_TRUE(failing.isOver);
  ASSERT_EQ(failing.errors.size(), 1u);
  EXPECT_THAT(failing.errors[0], HasSubstr("\nError Fetch:" + m_server.Url() + "far"));
  EXPECT_EQ(RequestsFor("far"), 2);

  m_server.Misbehave("far", {.status = 500});
  const Outcome once = Fetch("far", false);
  EXPECT_EQ(once.errors.size(), 1u);
  // The two requests from before plus one: without retry a single 500 ends the fetch.
  EXPECT_EQ(RequestsFor("far"), 3);
}

TEST_F(Preload, TwoRoutinesForOnePathShareOneRequest) {
  // The silence covers one request. Had the second routine sent its own, that one would be
  // answered and its routine would end, against the check that both still run.
  m_server.Misbehave("far", {.staysSilent = true});
  Outcome first, second;
  const auto start = [&](Outcome& outcome) {
    return Main().StartRoutine(Main().PreloadAssetBundleCoroutine(
        "mainapp/far", m_server.Url() + "far", [&](BundlePtr bundle) { outcome.bundles.push_back(bundle); }, nullptr,
        [&](const std::runtime_error& error) { outcome.errors.push_back(error.what()); }, true, 0, nullptr, true,
        false));
  };
  const Routine one = start(first);
  const Routine two = start(second);
  // This wait shows that one request has arrived; the two frames after it give the second routine
  // time to send another, so the final count of 1 means sharing.
  ASSERT_TRUE(::test::StepUntilThreadsGive([&] { return RequestsFor("far") == 1; }));
  ::test::StepFrames(2);
  EXPECT_TRUE(one.IsRunning() && two.IsRunning());
  m_server.Release();
  ASSERT_TRUE(::test::StepUntilThreadsGive([&] { return !one.IsRunning() && !two.IsRunning(); }));
  EXPECT_EQ(first.bundles.size(), 1u);
  EXPECT_EQ(second.bundles.size(), 1u);
  EXPECT_EQ(RequestsFor("far"), 1);
}

TEST_F(Preload, AnUnreachableNetworkFailsEvenABundleOfThePackFolder) {
  Network::SetReachability(Reachability::NotReachable);
  std::vector<std::string> errors;
  // No frame is stepped after the start, so the error has to come within StartRoutine, before the
  // coroutine first waits.
  Main().StartRoutine(Main().PreloadAssetBundleCoroutine(
      "mainapp/near", Main().ResRoot() + "mainapp/near", nullptr, nullptr,
      [&](const std::runtime_error& error) { errors.push_back(error.what()); }, true, 0, nullptr, true, false));
  EXPECT_THAT(errors, testing::ElementsAre("NetworkReachability.NotReachable : mainapp/near"));
}

TEST_F(Preload, APreloadDropsWhatItFetchedUnlessTheHostKeepsIt) {
  std::vector<BundlePtr> kept;
  Main().StartRoutine(Main().PreloadGivenAssetBundlesCoroutine(
      {"mainapp/near"}, nullptr, [&](std::vector<BundlePtr> bundles) { kept = bundles; }, nullptr, true));
  ::test::StepFrames(2);
  EXPECT_TRUE(kept.empty());
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());

  // Mind the sense of the answer: with false the bundle is handed to the callback and stays
  // loaded, while the same call above gave an empty list and left nothing loaded.
  AssetBundleDelegates::IsAssetBundleShouldBeCached = [](const std::string&) { return false; };
  Main().StartRoutine(Main().PreloadGivenAssetBundlesCoroutine(
      {"mainapp/near"}, nullptr, [&](std::vector<BundlePtr> bundles) { kept = bundles; }, nullptr, true));
  ::test::StepFrames(2);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(AssetBundle::IsLive(kept[0]));
}

TEST_F(Preload, ATryForAMissingBundleQueuesItsFetchAndALaterTryFindsIt) {
  // The try returns at once with nothing and leaves a background task, whose key is the bundle's
  // path under ResRoot and not the asset's path.
  EXPECT_FALSE(Main().TryLoadAsset<TextAsset>("Assets/MainApp/Text/far.txt", false));
  const std::string path = Main().ResRoot() + "mainapp/far";
  ASSERT_TRUE(Main()._downloader);
  EXPECT_TRUE(Main()._downloader->ContainsTask(path));
  // With the queued task gone, the asset found below comes from the explicit fetch and not from
  // the background.
  Main().RemoveAllBackgroundTask();
  EXPECT_FALSE(Main()._downloader->ContainsTask(path));

  // Once it has come by some request, the next try finds it among the loaded bundles.
  const auto fetched = Fetch("far", true);
  ASSERT_EQ(fetched.bundles.size(), 1u);
  EXPECT_EQ(Main().TryLoadAsset<TextAsset>("Assets/MainApp/Text/far.txt", true)->bytes, "text of text/far.txt");
}

}  // namespace
}  // namespace packs

namespace packs {
namespace {

TEST(Promises, RunTheirBodyAtOnceAndKeepTheFirstOutcome) {
  int calls = 0;
  // The body runs inside the constructor, so calls is 1 before any Then. resolve(7) settles the
  // promise, the reject after it changes nothing, and a Then added later is called at once with
  // the stored 7.
  const Promise<int> promise([&](auto resolve, auto reject) {
    ++calls;
    resolve(7);
    reject(std::runtime_error("late"));
  });
  EXPECT_EQ(calls, 1);
  int seen = 0;
  promise.Then([&](int value) { seen = value; });
  EXPECT_TRUE(promise.IsResolved());
  EXPECT_EQ(seen, 7);

  // Copying the resolver out of the body lets the promise be settled after construction; callbacks
  // added while it was pending run before later(9) returns.
  Promise<int>::Resolve later;
  const Promise<int> pending([&](auto resolve, auto) { later = resolve; });
  pending.Then([&](int value) { seen = value; });
  EXPECT_TRUE(pending.IsPending());
  later(9);
  EXPECT_EQ(seen, 9);
  // An exception that leaves the body becomes a rejection instead of passing through the
  // constructor.
  EXPECT_TRUE(Promise<int>([](auto, auto) { throw std::runtime_error("thrown"); }).IsRejected());
}

TEST_F(Preload, APromisedAssetComesFromThePackFolderOrAsksBeforeTryingAgain) {
  const auto near = Main().LoadAssetPromise<TextAsset>("Assets/MainApp/Text/near.txt", nullptr, 0);
  ASSERT_TRUE(near.IsResolved());
  EXPECT_EQ(near.Value().bytes, "text of text/near.txt");
  // Found under another ending, the asset is taken by the name that was found.
  const auto plain = Main().LoadAssetPromise<TextAsset>("Assets/MainApp/Text/plain", nullptr, 0);
  ASSERT_TRUE(plain.IsResolved());
  EXPECT_EQ(plain.Value().bytes, "text of text/plain.bytes");
  const auto unknown = Main().LoadAssetPromise<TextAsset>("Assets/MainApp/Text/none.txt", nullptr, 0);
  ASSERT_TRUE(unknown.IsRejected());
  // The ending .psd stands behind the .txt that was asked for: endings are added to the path, not
  // put in place of its own.
  EXPECT_STREQ(unknown.Error().what(), "can NOT find asset's assetbundles:assets/mainapp/text/none.txt.psd");

  // The far bundle is fetched from the live pack folder, where it is not.
  const auto failing = Main().LoadAssetPromise<TextAsset>("Assets/MainApp/Text/far.txt", nullptr, 0);
  ASSERT_TRUE(::test::StepUntilThreadsGive([&] { return !failing.IsPending(); }));
  EXPECT_THAT(failing.Error().what(), HasSubstr("Check Fetch PATH:" + Main().ResRoot() + "mainapp/far"));

  int questions = 0;
  const auto asking = Main().LoadAssetPromise<TextAsset>(
      "Assets/MainApp/Text/far.txt",
      [&](const std::function<void(bool)>& answer) {
        // Answering false neither settles the promise nor brings the question up again within the
        // ten frames.
        ++questions;
        answer(false);
      },
      0);
  ::test::StepFrames(10);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(asking.IsPending());
}

TEST(Promises, OfAManagerThatIsNotReadyReject) {
  // Nothing is shipped or launched here, unlike in the Preload fixture, so the manager is not
  // ready and must reject at once.
  test::PackFixture packs;
  const auto promise =
      AssetBundleManager::Instance()->LoadAssetPromise(AssetType<Template<>>{}, "Assets/MainApp/x.prefab", nullptr, 0);
  ASSERT_TRUE(promise.IsRejected());
  EXPECT_THAT(promise.Error().what(), testing::EndsWith("AssetBundleManager is NOT ready"));
}

}  // namespace
}  // namespace packs
