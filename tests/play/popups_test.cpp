/*
 * Opens popups over a game scene that is itself loaded over an island, and checks which choice is
 * called back and what remains afterwards. The choices are collected in the run's own process, so
 * they must be checked inside the function given to Play.
 */
#include "core/scene_flow/scene_loader.h"
#include "core/wallet/wallet.h"
#include "play.h"
#include "playtest/journeys/walking.h"
#include "presentation/popups/popup_controller.h"
#include "presentation/popups/popup_get_diamonds.h"

namespace playtest {
namespace {

using platform::VideoOutcome;
using presentation::PopupController;

const PlayOptions ISLAND{.scene = "WalkingGround", .usesTestAssets = true};

class Popups : public testing::Test {
 protected:
  // A scene with nothing but a camera stands in for the game; it is added before Play forks, so
  // the run has it too.
  void SetUp() override { test::AddAsset("scenes/Game.yaml", "- {name: GameCamera, Camera: {isOrthographic: true}}"); }

  static void EnterGame(Player& player) {
    WaitUntilFree(player);
    core::SceneLoader::LoadSceneAdditive("Game", {}, true, true);
    player.WaitForScene("Game");
  }
  static void Choose(Player& player, const char* button) {
    player.WaitUntilShown(button);
    player.Wait(1);
    player.Tap(button);
    player.Wait(2);
  }
  // Appending, rather than setting, makes the order of the calls and any repeated call visible in
  // one string.
  Callback Note(const char* choice) {
    return [this, choice] { choices += choice; };
  }

  std::string choices;
};

TEST_F(Popups, StayKeepsTheGameRetryReloadsItAndLeaveWakesTheIsland) {
  Play(ISLAND, [&](Player& player) {
    EnterGame(player);
    PopupController::ShowPopupPause(Note("leave "), Note("stay "));
    Choose(player, "StayButton");
    PopupController::ShowPopupLose(Note("leave "), Note("retry "));
    Choose(player, "RetryButton");
    // One load from EnterGame and one from the retry; staying adds none.
    EXPECT_EQ(player.CountEvents("scene Game"), 2);
    EXPECT_FALSE(FindObject("Wuffet"));

    // The popup beneath must go with the game, or its button would close the island.
    PopupController::ShowPopupWin(Note("win "));
    PopupController::ShowPopupPause(Note("leave"), Note("stay"));
    Choose(player, "LeaveButton");
    // "win " is missing although its popup was opened: only the button that was tapped may call
    // back.
    EXPECT_EQ(choices, "stay retry leave");
    EXPECT_FALSE(FindObject("@PopupWin"));
    // False means that leaving has already closed the game scene; the walk then shows that the
    // island takes input again.
    EXPECT_FALSE(core::SceneLoader::TryCloseLoadedScene({}, true));
    WalkTo(player, {5, 0, -5});
  });
}

TEST_F(Popups, OnlyAVideoThatPaysContinuesTheGame) {
  Play(ISLAND, [&](Player& player) {
    EnterGame(player);
    PopupController::ShowPopupAdToContinueJumper(Note("quit"), Note("continue"));
    // The paying outcome comes last. The check at the top of each pass sees the result of the pass
    // before, and Choose finds the button again only if the popup is still up after an unpaid
    // video.
    for (const VideoOutcome outcome : {VideoOutcome::Unavailable, VideoOutcome::Skipped, VideoOutcome::Paid}) {
      EXPECT_EQ(choices, "");
      player.SetVideoOutcome(outcome);
      Choose(player, "WatchButton");
      player.Wait(3);
    }
    EXPECT_EQ(choices, "continue");
    // Still the first load: continuing resumes the game and does not reload it.
    EXPECT_EQ(player.CountEvents("scene Game"), 1);
  });
}

TEST_F(Popups, TheDiamondOfferPaysFiveAndFreesTheCreature) {
  Play(ISLAND, [&](Player& player) {
    WaitUntilFree(player);
    const auto offer = Template<presentation::PopupGetDiamonds>::Find("Popups/GetDiamonds").Instantiate();
    offer->Initialize();
    offer->Show();
    Choose(player, "WatchButton");
    player.WaitUntil("the diamonds", [] { return core::Wallet::Instance()->DiamondBalance() == 5; });
    WalkTo(player, {5, 0, -5});
  });
}

}  // namespace
}  // namespace playtest
