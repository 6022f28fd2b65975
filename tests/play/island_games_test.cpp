/*
 * Takes each minigame through a loss, a second chance, a pause, leaving and a win, and checks
 * after each visit that the island is whole again. One test body serves both kinds of game: the
 * parameter's isClimb picks the component to look up and the helpers that play it. Begin notes how
 * often the island's music has started, and ExpectIslandBack compares against that, so every
 * return check needs a Begin before it. A separate test kills the game as a won box reaches the
 * basket.
 */
#include <algorithm>

#include "core/saves/game_data.h"
#include "core/saves/island/island_activity_data.h"
#include "engine/scene/scenes.h"
#include "engine/storage/journal.h"
#include "minigames/jumper/jumper.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "minigames/spot/spot_correct.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_enemy.h"
#include "play.h"
#include "playtest/journeys/climbing.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/spotting.h"
#include "playtest/journeys/walking.h"

/// The minigames with a scene of their own, played where each island has them, beside everything else it offers: each
/// is reached on foot, lost, continued or retried, paused and left, then reached again and won. After each, the island
/// is back with its music, its bars and a creature that walks.
namespace playtest {
namespace {

using minigames::MinigameBase;
using minigames::SpotCorrectController;

// One row of the suite. The launcher is the path of the object that starts the game, and isClimb
// must agree with the component found there: Jumper if true, SpotCorrect if false.
struct Game {
  const char* island;
  /// The island's music, as its sound interface names it.
  const char* music;
  const char* launcher;
  bool isClimb;
};

// GoogleTest prints a failing parameter with this operator, which it finds because it stands in
// the same namespace as Game.
std::ostream& operator<<(std::ostream& out, const Game& game) { return out << game.island << "/" << game.launcher; }

// Waiting until the button is gone keeps the next step from acting on a popup that is still
// closing.
void Choose(Player& player, const char* button) {
  player.WaitUntilShown(button);
  player.Wait(1);
  player.Tap(button);
  player.WaitUntilGone(button);
}

class IslandGames : public testing::TestWithParam<Game> {
 protected:
  // Both components are activities, so callers need not know which kind they hold. The test below
  // keeps the reference throughout, so the island's object has to outlive the minigame played from
  // it.
  world::Activity& Launcher() const {
    const Game& game = GetParam();
    if (game.isClimb) return *FindObject(game.launcher)->GetComponent<minigames::Jumper>();
    return *FindObject(game.launcher)->GetComponent<minigames::SpotCorrect>();
  }

  // Counts the starts logged since the session began, so a rise between two calls means the music
  // was started again.
  int MusicStarts(const Player& player) const {
    const std::string music = std::string("sound ") + GetParam().music;
    return static_cast<int>(std::ranges::count(player.Events(), music));
  }

  void Begin(Player& player) const {
    // Has to be noted before the game begins, so that only music started afterwards counts as the
    // island's return.
    m_music = MusicStarts(player);
    if (GetParam().isClimb) {
      BeginClimb(player, Launcher());
    } else {
      BeginSpot(player, Launcher());
    }
  }

  /// The island has its music again, its bars, no popup, and a creature that walks away from the game.
  void ExpectIslandBack(Player& player) const {
    player.WaitUntil("the minigame to close", [] { return !MinigameBase::Instance(); });
    WaitUntilFree(player);
    EXPECT_EQ(Scenes::Active().Name(), GetParam().island);
    EXPECT_GT(MusicStarts(player), m_music);
    EXPECT_TRUE(IsShown("DiamondBar"));
    EXPECT_TRUE(IsShown("HomeButton"));
    EXPECT_EQ(OpenPopups(), 0);
    // Ten units from the launcher, give or take two: a creature still held by the game could not
    // get there.
    WalkTo(player, Launcher().Owner().Position() - FORWARD * 10.0f, {.within = 2});
  }

 private:
  // Mutable because Begin is const and yet records the count.
  mutable int m_music = 0;
};

TEST_P(IslandGames, IsLostThenKeptOnPausedLeftAndThenWon) {
  Play({.scene = GetParam().island}, [this](Player& player) {
    WaitUntilFree(player);
    world::Activity& launcher = Launcher();
    Begin(player);
    if (GetParam().isClimb) {
      // The failed jump brings up the offer to continue. The climb takes the video and resumes the
      // same game, while the spotting branch takes the restart, so both answers are covered.
      Jump(player, false);
      Choose(player, "PopupAdToContinue/WatchButton");
      player.WaitUntil("the climb to resume",
                       [] { return MinigameBase::Instance().As<minigames::JumperPlayerController>()->IsReady(); });
      Choose(player, "JumperPause");
    } else {
      // Three wrong taps use up the three lives, after which the popup appears.
      for (int lives = 3; lives > 0; --lives) TapWalker(player, {}, false);
      Choose(player, "PopupAdToContinue/RestartButton");
      // After a restart there may be no walkers yet, so the list is checked before its first entry
      // is read.
      player.WaitUntil("the walkers to walk again", [] {
        const auto game = SpotCorrectController::GetInstance();
        return game && !game->CurrentEnemies().empty() && game->CurrentEnemies().front()->IsWalking();
      });
      player.WaitUntilShown("SpotPause");
      player.Tap("SpotPause");
    }
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the game to wait again", [&] { return launcher.IsActivityWaiting(); });
    // Leaving must put the game back to waiting without counting it as completed; the win further
    // down then makes the count exactly 1.
    EXPECT_EQ(launcher.Data()->completedCount, 0);
    ExpectIslandBack(player);

    Begin(player);
    if (GetParam().isClimb) {
      WinClimb(player);
    } else {
      WinSpot(player);
    }
    EXPECT_TRUE(launcher.IsActivityCompleted());
    EXPECT_EQ(launcher.Data()->completedCount, 1);
    ExpectIslandBack(player);
  });
}

TEST_P(IslandGames, AfterAMonkeyInTheGameThereIsAWayBackToTheIsland) {
  Play({.scene = GetParam().island}, [this](Player& player) {
    WaitUntilFree(player);
    Begin(player);
    // What the monkey's input does to the game is left open, so neither a win nor a loss is
    // asserted, only that the island comes back.
    MonkeyThenLeaveTheMinigame(player, 300);
    ExpectIslandBack(player);
  });
}

// Also where the journal of that step is damaged by hand after the kill, so that the island never saves it found.
TEST(IslandGifts, AKillAsTheBoxReachesTheBasketLeavesItBothCarriedAndFoundOnTheIsland) {
  for (const bool isJournalDamaged : {false, true}) {
    SCOPED_TRACE(isJournalDamaged);
    ClearSaves();
    Play({.scene = "Jungle"}, [](Player& player) {
      WaitUntilFree(player);
      // Armed before the climb, but it fires only at a write of the character's file made while
      // the basket holds a box; earlier writes of that file pass.
      KillOnceWritten("CharacterData_saved.json",
                      [] { return !core::GameData::GetCarryingItemsData()->boxes.empty(); });
      BeginClimb(player, *FindObject("Main/Jumper")->GetComponent<minigames::Jumper>());
      WinClimb(player);
      player.Wait(30);
      ADD_FAILURE() << "The climb's box reaches the basket";
    });
    // Names the island's file, whose record of the found box is the other half of the step.
    if (isJournalDamaged) WriteSave(engine::Journal::FILE_NAME, "Jungle_IslandData_saved.json\n9999\n");
    Play({.scene = "Jungle"}, [](Player& player) {
      WaitUntilFree(player);
      ASSERT_EQ(core::GameData::GetCarryingItemsData()->boxes.size(), 1u);
      // Compares the whole list, so a box noted twice would fail as well as one not noted at all.
      EXPECT_EQ(core::GameData::GetIslandData(core::Island::Jungle)->foundGiftBoxes, std::vector<int>{0});
    });
  }
}

// Four islands with one climb and two spotting games each, twelve in all. The Fairytale scene and
// its music differ in spelling, which is why a row holds both names.
INSTANTIATE_TEST_SUITE_P(
    All, IslandGames,
    testing::Values(Game{"Jungle", "Jungle", "Main/Jumper", true}, Game{"Jungle", "Jungle", "Main/Playhouse", false},
                    Game{"Jungle", "Jungle", "Sub1/Theatre", false}, Game{"Desert", "Desert", "Sub2/Jumper", true},
                    Game{"Desert", "Desert", "Main/Playhouse", false}, Game{"Desert", "Desert", "Sub1/Theatre", false},
                    Game{"Ice", "Ice", "Sub2/Jumper", true}, Game{"Ice", "Ice", "Main/Playhouse", false},
                    Game{"Ice", "Ice", "Sub1/Theatre", false}, Game{"Fairytale", "FairyTale", "Main/Jumper", true},
                    Game{"Fairytale", "FairyTale", "Sub1/Playhouse", false},
                    Game{"Fairytale", "FairyTale", "Sub2/Theatre", false}),
    [](const testing::TestParamInfo<Game>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, and each must be
      // unique. Dropping the slash turns Jungle with Main/Jumper into JungleMainJumper.
      std::string name = std::string(info.param.island) + info.param.launcher;
      std::erase(name, '/');
      return name;
    });

}  // namespace
}  // namespace playtest
