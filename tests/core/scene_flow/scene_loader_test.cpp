/*
 * Drives the scene loader through additive, simple and held loads between an island and a game
 * scene. Requests take effect over the following frames, so the tests call Settle before they look
 * at the active scene or its objects. Object::Find passes over inactive objects, which lets the
 * tests tell sleeping roots from waking ones.
 */
#include "core/scene_flow/scene_loader.h"

#include "app/game.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::Contains;

class SceneLoading : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::AddAsset("scenes/Isle.yaml", "[{name: Palm}, {name: Radio}, {name: Secret, active: false}]");
    test::AddAsset("scenes/Game.yaml", "[{name: Board}]");
    test::LoadScene("Isle");
  }

  static void Settle() { test::StepFrames(6); }
  // Keeps Radio awake while the other island roots go to sleep. A failed ASSERT leaves only this
  // helper, not the test that called it.
  static void OpenGame() {
    ASSERT_TRUE(SceneLoader::LoadSceneAdditive("Game", {Object::Find("Radio")}, {}, true, true));
    Settle();
    ASSERT_EQ(Scenes::Active().Name(), "Game");
  }
};

TEST_F(SceneLoading, ClosingWakesExactlyTheRootsThatOpeningPutToSleep) {
  OpenGame();
  EXPECT_FALSE(Object::Find("Palm"));
  EXPECT_TRUE(Object::Find("Radio"));
  EXPECT_FALSE(SceneLoader::LoadSceneAdditive("Isle", {}, true, true));
  EXPECT_THAT(test::LoggedLines(), Contains("Tried to load multiple additive scenes: Isle and Game"));

  int closings = 0;
  EXPECT_TRUE(SceneLoader::TryCloseLoadedScene([&] { ++closings; }, true));
  // The first close is still pending, so this one is refused and its callback is dropped, leaving
  // closings at 1.
  EXPECT_FALSE(SceneLoader::TryCloseLoadedScene([&] { ++closings; }, true));
  Settle();
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(Scenes::Active().Name(), "Isle");
  EXPECT_TRUE(Object::Find("Palm"));
  // Secret was inactive before the game opened, so closing must not wake it.
  EXPECT_FALSE(Object::Find("Secret"));
}

TEST_F(SceneLoading, AGameCanBeLeftAfterARetryButTheIslandNever) {
  OpenGame();
  const Ref<Object> firstBoard = Object::Find("Board");
  SceneLoader::ReloadCurrentScene(true);
  Settle();
  // The reference reads as none because the retry destroyed the old Board and built a new one.
  EXPECT_FALSE(firstBoard);
  EXPECT_TRUE(Object::Find("Board"));
  EXPECT_FALSE(Object::Find("Palm"));

  EXPECT_TRUE(SceneLoader::TryCloseLoadedScene({}, true));
  Settle();
  EXPECT_FALSE(SceneLoader::TryCloseLoadedScene({}, true));
  Settle();
  EXPECT_TRUE(Object::Find("Palm"));
  OpenGame();
}

TEST_F(SceneLoading, AHeldLoadWaitsForItsReleaseAndIgnoresOthers) {
  std::string ready;
  // "Nowhere" has no scene and "Isle" arrives while "Game" is held, so only "Game" reports ready.
  for (const char* name : {"Nowhere", "Game", "Isle"}) {
    SceneLoader::StartLoadingAsync(name, [&ready, name] { ready += name; });
  }
  test::StepSeconds(1);
  EXPECT_EQ(ready, "Game");
  EXPECT_EQ(Scenes::Active().Name(), "Isle");

  SceneLoader::FinishLoadingAsync();
  Settle();
  EXPECT_EQ(Scenes::Active().Name(), "Game");
  EXPECT_FALSE(Scenes::Find("Isle"));
}

TEST_F(SceneLoading, ARefusedLoadKeepsThePendingCallbackWhichRunsOnce) {
  int loads = 0;
  EXPECT_TRUE(SceneLoader::LoadSceneSimple("Game", [&] { ++loads; }));
  EXPECT_FALSE(SceneLoader::LoadSceneSimple("Nowhere"));
  Settle();
  // Another load afterwards shows that the callback was used up by the first.
  test::LoadScene("Isle");
  EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace core
