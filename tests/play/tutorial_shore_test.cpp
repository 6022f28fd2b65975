/*
 * Plays the shore: a diamond and a key are picked up by walking to them, then the boat is boarded
 * and the saves are checked. CollectByFinger serves both pickups. It returns only when its pickup
 * is destroyed, so the second call finds the key and not the diamond again.
 */
#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "play.h"
#include "presentation/hud/ui_diamond_bar.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_reward.h"
#include "tutorial/tutorial_sail_away.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using tutorial::TutorialCharacter;
using tutorial::TutorialReward;
using tutorial::TutorialSailAway;

const PlayOptions SHORE{.scene = "TutorialShore", .usesTestAssets = true};

/// Walks the creature onto the pickup that has just landed, and waits for it to reach its bar.
void CollectByFinger(Player& player, TutorialCharacter& character) {
  Ref<TutorialReward> reward;
  player.WaitUntil("a pickup to land", [&] {
    // Searched on every poll, since the pickup may not have appeared yet.
    reward = Scenes::FindComponent<TutorialReward>();
    return reward && reward->HasLanded();
  });
  EXPECT_TRUE(reward->Hint()) << "a hand shows where to go";
  player.Tap(PixelOf(reward->Owner().Position()));
  // The hint goes when the creature arrives, but the pickup itself may be gone by the next poll,
  // so the reference is tested first.
  player.WaitUntil("the creature to reach it", [&] { return !reward || !reward->Hint(); });
  player.WaitUntil("the pickup to fly to its bar", [&] { return !reward; });
  EXPECT_EQ(character.CurrentState(), TutorialCharacter::State::IDLE);
}

TEST(TutorialShore, ADiamondAndAKeyByFingerThenAboardTheBoatAndHome) {
  Play(SHORE, [](Player& player) {
    TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
    // The test brings the creature in itself.
    character.Initialize();
    character.Hide();
    character.Appear();
    player.Wait(0.5f);
    EXPECT_FALSE(IsShown("DiamondBar")) << "the bars wait for the first pickup";
    EXPECT_FALSE(IsShown("KeyBar"));

    CollectByFinger(player, character);
    EXPECT_TRUE(IsShown("DiamondBar"));
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 1);
    CollectByFinger(player, character);
    // The key came with the diamond's sound and its own, both at once.
    EXPECT_EQ(player.CountEvents("sound DiamondSpawn"), 2);
    EXPECT_EQ(player.CountEvents("sound KeySpawn"), 1);
    EXPECT_EQ(core::Wallet::Instance()->KeyBalance(), 1);
    EXPECT_TRUE(IsShown("KeyBar")) << "a key brings its bar out, though the bar is kept hidden elsewhere";

    // What the dock does once its key is paid.
    const Ref<TutorialSailAway> boat = Scenes::FindComponent<TutorialSailAway>(Search::All);
    // The boat starts inactive, hence the search through all objects; it is activated before Init
    // and the tap.
    boat->Owner().SetActive(true);
    boat->Init();
    player.Tap(PixelOf(boat->Owner().Position()));
    player.WaitForScene("Home");
  });
  // Boarding is what completes the tutorial, so the achievement, character and wallet saves are
  // read after the play.
  EXPECT_THAT(ReadSave("AchievementData_saved.json"), HasSubstr(R"("tutorialCompleted":true)"));
  EXPECT_FALSE(ReadSave("CharacterData_saved.json").empty());
  EXPECT_FALSE(ReadSave("CharacterWalletData_saved").empty());
}

}  // namespace
}  // namespace playtest
