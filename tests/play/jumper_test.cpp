/*
 * Plays the climb minigame through taps and keys and checks what it leaves behind: the completion,
 * the diamonds, the gift and an island that can be played on. PlayClimb brings a session to a
 * begun climb and hands over to the test's lambda; tests that need another launcher, scene or
 * screen call Play themselves. MinigameBase::Instance() is set during a climb and null once it has
 * closed, which ExpectIslandBack waits for before it looks at the island. Save files are read
 * after Play has returned.
 */
#include "minigames/jumper/jumper.h"

#include "core/saves/game_data.h"
#include "core/saves/island/island_activity_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/screen.h"
#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "play.h"
#include "playtest/journeys/climbing.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "presentation/hud/ui_diamond_bar.h"

namespace playtest {
namespace {

using minigames::JumperPlatformMaker;
using minigames::MinigameBase;

// Runs the test's steps inside Play, with the climb of Main/Cactus already begun. The launcher
// belongs to the scene, so a test must not keep the reference beyond its lambda.
void PlayClimb(const std::function<void(Player&, world::Activity&)>& run) {
  Play({.scene = "Climbs", .usesTestAssets = true}, [&](Player& player) {
    WaitUntilFree(player);
    world::Activity& launcher = *Object::Find("Main/Cactus")->GetComponent<minigames::Jumper>();
    BeginClimb(player, launcher);
    run(player, launcher);
  });
}

int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

/// Back on the island, with its bars, its music and a creature that walks.
void ExpectIslandBack(Player& player) {
  // The climb must be gone first, or the checks below would look at the island while the minigame
  // still covers it.
  player.WaitUntil("the climb to close", [] { return !MinigameBase::Instance(); });
  WaitUntilFree(player);
  EXPECT_FALSE(FindObject("@UIDiamondBar")->GetComponent<presentation::UIDiamondBar>()->IsHidden());
  EXPECT_EQ(OpenPopups(), 0);
  // Arriving proves that taps steer the creature again, which no check of bars or popups would
  // show.
  WalkTo(player, {0, 0, -8});
}

TEST(Jumper, ASlowAndClumsyPlayerWinsAndIsBackOnTheIsland) {
  PlayClimb([](Player& player, world::Activity& launcher) {
    const int before = Diamonds();
    // Events add up over the session, so the music that played before the climb is counted here
    // and the win must raise the number.
    const int music = player.CountEvents("sound Jungle");
    WinClimb(player, 1.5f, {40, -40});
    EXPECT_TRUE(launcher.IsActivityCompleted());
    EXPECT_EQ(launcher.Data()->completedCount, 1);
    EXPECT_GT(player.CountEvents("sound Jungle"), music);
    player.WaitUntil("the climb's two diamonds", [&] { return Diamonds() >= before + 2; });
    // The wait accepts two or more, so this catches overpayment: from 0, a jump straight to 3 ends
    // the wait but fails here.
    EXPECT_EQ(Diamonds(), before + 2);
    ExpectIslandBack(player);
  });
  EXPECT_THAT(ReadSave("Jungle_IslandData_saved.json"), testing::ContainsRegex("completedCount.: *1"));
}

TEST(Jumper, AWrongJumpAndACollapseCanBeContinuedAndLeavingPaysNothing) {
  PlayClimb([](Player& player, world::Activity& launcher) {
    const int before = Diamonds();
    // False makes the tap a wrong one, which ends in a fall and the offer to continue.
    Jump(player, false);
    Choose(player, "PopupAdToContinue/WatchButton");
    player.WaitUntil("play to resume",
                     [] { return MinigameBase::Instance().As<minigames::JumperPlayerController>()->IsReady(); });
    EXPECT_EQ(player.CountEvents("sound JumperFall"), 1);
    // Measured after the fall and the resumption, so the gain of more than 10 comes from the next
    // jump alone.
    const float height = MinigameBase::Instance()->Owner().Position().y;
    Jump(player);
    EXPECT_GT(MinigameBase::Instance()->Owner().Position().y, height + 10);

    // Without a tap the platform gives way under the creature, which brings the fall count from 1
    // to 2.
    player.Wait(8);
    EXPECT_EQ(player.CountEvents("sound JumperFall"), 2);
    Choose(player, "PopupAdToContinue/WatchButton");
    player.Wait(2);
    Choose(player, "JumperPause");
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the launcher to wait again", [&] { return launcher.IsActivityWaiting(); });
    EXPECT_EQ(launcher.Data()->completedCount, 0);
    ExpectIslandBack(player);
    // Compared last, once the island is back, so that a payment made while leaving would show too.
    EXPECT_EQ(Diamonds(), before);
  });
}

TEST(Jumper, TheBackKeyOverTheOfferToGoOnAfterAFallPausesNothing) {
  PlayClimb([](Player& player, world::Activity&) {
    Jump(player, false);
    player.WaitUntilShown("PopupAdToContinue/WatchButton");
    player.PressKey("Escape");
    // Gives a wrongly opened pause popup time to appear before its absence is checked.
    player.Wait(1);
    EXPECT_FALSE(FindObject("PopupPause"));
    Choose(player, "PopupAdToContinue/WatchButton");
    player.WaitUntil("play to resume",
                     [] { return MinigameBase::Instance().As<minigames::JumperPlayerController>()->IsReady(); });
    // The same key does pause once play has resumed, so the absence above is not due to a key that
    // never arrives.
    player.PressKey("Escape");
    player.WaitUntilShown("PopupPause/StayButton");
  });
}

TEST(Jumper, TheBackKeyAfterTheWinNeitherTakesItAwayNorLeavesAPopupBehind) {
  for (const bool leavesByPause : {false, true}) {
    PlayClimb([&](Player& player, world::Activity& launcher) {
      // Saves outlive a Play, so the second round can start from the first one's win: 0 to 1, then
      // 1 to 2.
      const int wins = launcher.Data()->completedCount;
      while (JumperPlatformMaker::Instance()->NextPlatformExists()) Jump(player);
      player.WaitUntilShown("PopupWin/OkButton");
      player.PressKey("Escape");
      player.WaitUntilShown("PopupPause/LeaveButton");
      player.Wait(1);
      if (leavesByPause) {
        player.Tap("PopupPause/LeaveButton");
      } else {
        Choose(player, "PopupPause/StayButton");
        player.Tap("PopupWin/OkButton");
      }
      ExpectIslandBack(player);
      EXPECT_TRUE(launcher.IsActivityCompleted());
      EXPECT_EQ(launcher.Data()->completedCount, wins + 1);
    });
  }
}

TEST(Jumper, AfterAMonkeyInTheClimbThereIsAlwaysAWayBackToTheIsland) {
  PlayClimb([](Player& player, world::Activity&) {
    MonkeyThenLeaveTheMinigame(player, 300);
    ExpectIslandBack(player);
  });
}

TEST(Jumper, ASidewaysClimbTakesEitherTapAndIsWon) {
  Play({.scene = "Climbs", .usesTestAssets = true}, [](Player& player) {
    WaitUntilFree(player);
    auto& launcher = *Object::Find("Main/Vine")->GetComponent<minigames::Jumper>();
    // Set before BeginClimb, so that the climb starts out sideways.
    launcher.platformSpawnDirection = minigames::ScreenPosition::Right;
    BeginClimb(player, launcher);
    const float start = MinigameBase::Instance()->Owner().Position().x;
    // The taps go true, false, true; the middle one would be a wrong jump in the upward climb, yet
    // here it must carry the creature on.
    for (int i = 0; i < 3; ++i) Jump(player, i % 2 == 0);
    EXPECT_GT(MinigameBase::Instance()->Owner().Position().x, start + 30);
    WinClimb(player);
    EXPECT_TRUE(launcher.IsActivityCompleted());
  });
}

TEST(Jumper, EachIslandsClimbPaysItsFirstGift) {
  const std::pair<const char*, const char*> gifts[] = {
      {"Jungle", "Giraffe"}, {"Desert", "Rhino"}, {"Ice", "NatureFluffyElf"}, {"Fairytale", "PrincessFluffycrown"}};
  for (const auto& [island, egg] : gifts) {
    Play({.scene = island}, [](Player& player) {
      WaitUntilFree(player);
      // A baseline rather than zero, since gifts from the islands before may still be carried.
      const int carried = core::GameData::GetCarryingItemsData()->totalItems;
      BeginClimb(player, *FindObject("@Jumper")->GetComponent<minigames::Jumper>());
      WinClimb(player);
      player.WaitUntil("the gift box", [&] { return core::GameData::GetCarryingItemsData()->totalItems > carried; });
    });
    // Each island's gift has a name of its own, so one saved in an earlier round cannot satisfy
    // this.
    EXPECT_THAT(ReadSave("CharacterData_saved.json"), testing::HasSubstr(egg));
  }
}

/// Walking up to a climb, the child sees the little one waiting at its top, clear of the diamond bar.
TEST(Jumper, TheTopOfEachClimbStandsClearOfTheDiamondBar) {
  struct Case {
    const char* island;
    int width, height;
  };
  // Covers three screen shapes, 4:3, 16:9 and 21:9, without playing every island on every one.
  for (const auto& [island, width, height] :
       {Case{"Jungle", 1024, 768}, Case{"Desert", 1280, 720}, Case{"Ice", 1680, 720}, Case{"Fairytale", 1280, 720}}) {
    SCOPED_TRACE(island);
    Play({.game = {.width = width, .height = height}, .scene = island}, [](Player& player) {
      WaitUntilFree(player);
      const Ref<Object> launcher = FindObject("@Jumper");
      // Stops within 2 of a point 5 in front of the launcher, so about 3 to 7 away from it.
      WalkTo(player, launcher->Position() + Vec3(0, 0, -5), {.within = 2});
      const std::optional<Rect> bar = ScreenRectOf(*FindObject("DiamondBar"));
      const std::optional<Rect> top = ScreenRectOf(*FindObject("Baby/Lost"));
      ASSERT_TRUE(bar && top);
      // A top outside the screen would not overlap the bar either, so its being in view is checked
      // first.
      EXPECT_TRUE(IsOnScreen(top->Center()));
      EXPECT_FALSE(top->Overlaps(*bar));
    });
  }
}

class JumperOnEachScreen : public OnEachScreen {};

TEST_P(JumperOnEachScreen, TheDiamondsStillToWinSitInARowInTheTopCornerClearOfThePauseButton) {
  Play(SceneOnThisScreen("Climbs"), [](Player& player) {
    WaitUntilFree(player);
    BeginClimb(player, *Object::Find("Main/Cactus")->GetComponent<minigames::Jumper>());
    const std::optional<Rect> plate = ScreenRectOf(*FindObject("Controls/SafeArea/Diamonds"));
    const std::optional<Rect> pause = ScreenRectOf(*FindObject("JumperPause"));
    ASSERT_TRUE(plate && pause);
    const Vec2 screen = Screen::Size();
    EXPECT_GE(plate->min.x, 0);
    EXPECT_GE(plate->min.y, 0);
    // Pixels count downwards from the top: on 1280x720 the plate must end by 180 down and 384
    // across.
    EXPECT_LE(plate->max.y, screen.y * 0.25f) << "in the top corner, above the climb's scenery";
    EXPECT_LE(plate->max.x, screen.x * 0.3f);
    EXPECT_FALSE(plate->Overlaps(*pause));
    int diamonds = 0;
    for (const Object* diamond : FindObject("Controls/SafeArea/Diamonds")->Children()) {
      const std::optional<Rect> rect = ScreenRectOf(*diamond);
      ASSERT_TRUE(rect);
      EXPECT_TRUE(plate->Contains(rect->Center())) << diamond->name;
      ++diamonds;
    }
    // With no diamonds the loop would check nothing and pass, so at least one is required.
    EXPECT_GE(diamonds, 1);
  });
}

INSTANTIATE_TEST_SUITE_P(All, JumperOnEachScreen, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
