/*
 * Starts sub-games through GameManager and counts how often its callback runs: once for a start,
 * after the launch of the pack has ended, whether it worked or not. StartGame returns before that,
 * so the tests step frames until the counter moves and then look at the sub-game manager.
 */
#include "appshell/subgame/game_manager.h"

#include "pack_fixture.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/resources_manager.h"
#include "support/engine_test.h"

namespace packs {
namespace {

using appshell::GameManager;

class SubGameStart : public testing::Test {
 protected:
  SubGameStart() {
    m_packs.Ship("boat", test::PackFixture::Source(1, {{.Name = "deck", .Files = {"templates/Deck.yaml"}}}));
    GameManager::Instance()->OnStartGameCallback = [this] { ++m_calls; };
  }
  static AssetBundleSubGameManager& Sub() { return *AssetBundleSubGameManager::Instance(); }

  test::PackFixture m_packs;
  int m_calls = 0;
};

TEST_F(SubGameStart, PointsTheFacadeAtTheGameAndCallsBackOnceThePackIsReady) {
  GameManager::Instance()->StartGame("boat", nullptr, nullptr);
  EXPECT_EQ(ResourcesManager::GAME_FOLDER, "boat");
  EXPECT_EQ(m_calls, 0);
  ASSERT_TRUE(::test::StepUntil([&] { return m_calls > 0; }, 5));
  EXPECT_TRUE(Sub().IsReady());
  EXPECT_EQ(Sub().GamePackName, "boat");
  EXPECT_TRUE(ResourcesManager::LoadByRelativePath<Template<>>("Prefabs/Deck.prefab"));

  // Already ready: the relaunch does nothing, and the callback follows within two frames, once for this start.
  GameManager::Instance()->StartGame("boat", nullptr, nullptr);
  // Still 1: even with nothing left to load, the callback does not run inside StartGame.
  EXPECT_EQ(m_calls, 1);
  ::test::StepFrames(2);
  EXPECT_EQ(m_calls, 2);
  EXPECT_TRUE(Sub().IsReady());
  ::test::StepFrames(3);
  EXPECT_EQ(m_calls, 2);
}

TEST_F(SubGameStart, CallsBackToo_WhenThePackFails) {
  // No pack named raft is shipped. A caller that waits for the callback must still get it, and
  // learns of the failure from IsFailed.
  GameManager::Instance()->StartGame("raft", nullptr, nullptr);
  ASSERT_TRUE(::test::StepUntil([&] { return m_calls > 0; }, 5));
  EXPECT_EQ(m_calls, 1);
  EXPECT_TRUE(Sub().IsFailed());
  EXPECT_FALSE(Sub().IsReady());
}

}  // namespace
}  // namespace packs
