#include "core/wallet/wallet.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "hearing.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/raft_player.h"
#include "minigames/raft/raft_tap_hint.h"
#include "minigames/raft/rigid_obstacle.h"
#include "play.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/rafting.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

/// A five-year-old: slow to choose, and not quite on target at 1280x720.
constexpr Rider CHILD{.thinkingTime = 1.5f, .missPixels = 40};
/// A phone held upright, which shows the river a little smaller than 1280x720 does.
constexpr int WIDTH = 720, HEIGHT = 1280;

int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

TEST(Raft, AChildClearsTheRiverAndTheDiamondSailsOnToHome) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    const int before = Diamonds();
    WinRaft(player, CHILD);
    EXPECT_EQ(Scenes::Active().Name(), "Home");
    EXPECT_EQ(Diamonds(), before + 1);
    EXPECT_TRUE(IsShown("DiamondBar"));
    EXPECT_FALSE(minigames::MinigameBase::Instance());
  });
}

/// A child who does not yet know what to do is shown a hand tapping on what comes down at the raft. It steps aside for
/// the pause popup, and goes for good at the child's first tap.
TEST(Raft, AHandShowsWhatToTapUntilTheFirstTap) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    const Ref<minigames::RaftTapHint> hint = FindObject("@RaftTapHint")->GetComponent<minigames::RaftTapHint>();
    const auto isPointing = [&] { return hint->Target() && IsShown("UIHint/Finger/HintHand"); };
    player.WaitUntil("the hand on something coming down", isPointing);
    const Ref<minigames::RigidObstacle> target = hint->Target();
    EXPECT_EQ(target->Effect(), minigames::RigidObstacle::ObstacleClickEffect::None);
    EXPECT_GT(target->Owner().Position().x,
              minigames::RaftGameController::GetInstance()->Player()->Owner().Position().x);
    EXPECT_LT(glm::distance(PixelOf(*FindObject("UIHint/Finger")), PixelOf(target->Owner())), 30);

    player.Tap(*FindObject("RaftPause"));
    player.WaitUntilShown("PopupPause/StayButton");
    EXPECT_FALSE(IsShown("UIHint/Finger/HintHand"));
    Choose(player, "PopupPause/StayButton");
    player.WaitUntil("the hand back", isPointing);

    player.Tap(PixelOf(hint->Target()->Owner()));
    player.WaitUntil("the hand to go", [] { return !FindObject("UIHint"); });
    player.Wait(10);
    EXPECT_FALSE(FindObject("UIHint"));
    EXPECT_TRUE(hint->IsDone());
  });
}

/// On a phone held upright the ride shows the raft and the river ahead of it, not much smaller than a wide screen does
/// (there the river takes three quarters of the 720 lines), the pause button is still a finger's width across (200 of
/// 1536 units of the screen's short side), and what is pulled away goes out of sight.
TEST(Raft, OnATallScreenTheRaftRidesInViewAndCanBeWon) {
  Play({.game = {.width = WIDTH, .height = HEIGHT}, .scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    player.Wait(2);
    const Ref<Camera> camera = Camera::Main();
    const float river = camera->WorldToScreen(FindObject("FarWall")->Position()).y -
                        camera->WorldToScreen(FindObject("NearWall")->Position()).y;
    EXPECT_GE(river, 0.65f * 720);
    const std::optional<Rect> deck = ScreenRectOf(*FindObject("Raft/Deck"));
    ASSERT_TRUE(deck);
    EXPECT_GE(deck->min.x, 0);
    EXPECT_LE(deck->max.x, WIDTH);
    EXPECT_LT(deck->max.x, 0.4f * WIDTH) << "room ahead of the raft to see what comes";
    const std::optional<Rect> pause = ScreenRectOf(*FindObject("RaftPause"));
    ASSERT_TRUE(pause);
    EXPECT_GE(pause->Width(), 200.0f / 1536 * WIDTH);
    EXPECT_FALSE(pause->Overlaps(*ScreenRectOf(*FindObject("Controls/SafeArea/Hearts"))));
    const int before = Diamonds();
    WinRaft(player, CHILD);
    EXPECT_EQ(Scenes::Active().Name(), "Home");
    EXPECT_EQ(Diamonds(), before + 1);
  });
}

TEST(Raft, ASunkRaftCanBeRetriedAndLeftForTheIsland) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    const int before = Diamonds();
    SinkRaft(player);
    Choose(player, "PopupLose/RetryButton");
    player.WaitUntil("the ride to open again", [&] { return player.CountEvents("scene Raft") == 2; });
    player.WaitUntil("the ride to begin again", [] {
      const auto game = minigames::RaftGameController::GetInstance();
      return game && !game->IsPaused() && game->CurrentGameSpeed() > 0;
    });
    SinkRaft(player);
    Choose(player, "PopupLose/LeaveButton");
    player.WaitUntil("the ride to close", [] { return !minigames::MinigameBase::Instance(); });
    WaitUntilFree(player);
    EXPECT_EQ(Scenes::Active().Name(), "Jungle");
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(IsShown("DiamondBar"));
    WalkTo(player, {88, 0, 46});
  });
}

/// The ride takes no back key, unlike the climb and the spotting game: it goes on with no popup and no way to the
/// title, and its own button still pauses it and leads back to the island.
TEST(Raft, TheBackKeyLeavesTheRideGoingAndItsPauseButtonLeadsBackToTheIsland) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    const auto game = [] { return minigames::RaftGameController::GetInstance(); };
    player.Wait(1);
    for (const char* key : {"Escape", "Menu"}) {
      player.PressKey(key);
      player.Wait(1);
      EXPECT_EQ(Scenes::Active().Name(), "Raft") << key;
      EXPECT_FALSE(game()->IsPaused()) << key;
      EXPECT_FALSE(FindObject("PopupPause")) << key;
    }

    player.Tap(*FindObject("RaftPause"));
    player.WaitUntilShown("PopupPause/LeaveButton");
    EXPECT_TRUE(game()->IsPaused());
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the ride to close", [] { return !minigames::MinigameBase::Instance(); });
    WaitUntilFree(player);
    EXPECT_EQ(Scenes::Active().Name(), "Jungle");
    EXPECT_EQ(player.CountEvents("scene Intro"), 1) << "only the start's";
  });
}

/// The river has a tune of its own, heard from the start of the ride to its end, under the popup of a sunk raft too;
/// back on the island, the island's tune plays again.
TEST(Raft, TheRideHasItsOwnTuneAndTheIslandsComesBackAfterIt) {
  Play({.scene = "Jungle"}, [](Player& player) {
    const int islandTunes = player.CountEvents("sound Jungle");
    BoardRaft(player);
    {
      Ears ears;
      player.Wait(3);
      EXPECT_GT(ears.Loudest("Ambience"), 0.9f);
      EXPECT_EQ(ears.Loudest("Jungle"), 0);
    }
    SinkRaft(player);
    {
      Ears ears;
      player.Wait(2);
      EXPECT_GT(ears.Loudest("Ambience"), 0.9f) << "under the lose popup";
    }
    Choose(player, "PopupLose/LeaveButton");
    player.WaitUntil("the ride to close", [] { return !minigames::MinigameBase::Instance(); });
    WaitUntilFree(player);
    Ears ears;
    player.Wait(2);
    EXPECT_GT(player.CountEvents("sound Jungle"), islandTunes);
    EXPECT_GT(ears.Loudest("Jungle"), 0.9f);
    EXPECT_EQ(ears.Loudest("Ambience"), 0);
  });
}

TEST(Raft, AfterAMonkeyOnTheRiverThePauseButtonStillLeadsBackToTheIsland) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BoardRaft(player);
    // Only on the river: once it has left the ride, what it does on the island is the island's play-through.
    Monkey monkey(player);
    for (int act = 0; act < 150 && Scenes::Active().Name() == "Raft"; ++act) monkey.Play(1);
    if (Scenes::Active().Name() == "Raft") {
      if (IsShown("PopupLose/LeaveButton")) {
        Choose(player, "PopupLose/LeaveButton");
      } else {
        if (!IsShown("PopupPause/LeaveButton")) Choose(player, "RaftPause");
        Choose(player, "PopupPause/LeaveButton");
      }
    }
    player.WaitUntil("the ride to close", [] { return !minigames::MinigameBase::Instance(); });
    WaitUntilFree(player);
    WalkTo(player, CreaturePosition() + Vec3(-6, 0, 0), {.within = 2});
  });
}

}  // namespace
}  // namespace playtest
