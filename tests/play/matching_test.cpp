#include "minigames/matching/matching.h"

#include "core/saves/island/island_activity_data.h"
#include "core/saves/island/island_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "minigames/matching/matchable.h"
#include "play.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/popups/popup_controller.h"
#include "world/character/character.h"
#include "world/rewards/gem.h"

namespace playtest {
namespace {

using minigames::Matchable;
using minigames::Matching;
using Mode = Matching::MatchingMode;

/// A five-year-old looks for a while before each tap, and does not quite hit the middle.
constexpr float THINKING_TIME = 1.5f;
/// In pixels at 1280x720.
constexpr float SLIP = 40;
/// From a creature's feet to the middle of its body.
constexpr float BODY_HEIGHT = 2.3f;

struct Game {
  const char* island;
  core::IslandZoneId zone;
  Mode mode;
};

constexpr Game JUNGLE{"Jungle", core::IslandZoneId::Sub1, Mode::REGULAR};
constexpr Game DESERT{"Desert", core::IslandZoneId::Sub1, Mode::EASY};
constexpr Game ICE{"Ice", core::IslandZoneId::Sub2, Mode::REGULAR};
constexpr Game FAIRYTALE{"Fairytale", core::IslandZoneId::Sub2, Mode::EASY};

Matching& TheGame() { return *FindObject("@Matching")->GetComponent<Matching>(); }

bool IsSavedAsCompleted(const Game& game) {
  const core::Island which = *ParseEnum<core::Island>(game.island);
  core::IslandData island(which);
  island.ReadFromFile();
  const auto record = island.GetIslandZoneData(game.zone)->TryGetActivityData(
      core::IslandActivityData::IdentifierOf(which, game.zone, "Matching"));
  return record && record->completed;
}

class Child {
 public:
  explicit Child(Player& player) : m_player(player) {}

  /// Thinks it over, then taps the creature a little off its middle.
  void Tap(const Matchable& creature) {
    m_player.Wait(THINKING_TIME);
    m_player.Tap(PixelOf(creature.Owner().Position() + UP * BODY_HEIGHT) + SlipOf(m_presses++, SLIP));
  }

  /// Taps each creature in turn until it looks right, never one that does.
  void TurnAllRight(Matching& game) {
    for (const Ref<Matchable>& creature : game.Matchables()) {
      m_player.WaitUntil("the creature to be back",
                         [&] { return !creature->IsGameOver() || game.IsActivityCompleted(); });
      for (int tap = 0; !creature->Correct(); ++tap) {
        ASSERT_LT(tap, creature->WrongCount()) << creature->Owner().Path();
        Tap(*creature);
      }
    }
  }

 private:
  Player& m_player;
  int m_presses = 0;
};

void LeaveByTheExitButton(Player& player, Matching& game) {
  player.Wait(THINKING_TIME);
  player.Tap(presentation::PopupController::Instance()->PauseButton()->Owner());
  WaitUntilFree(player);
  player.WaitUntilShown("HomeButton");
  EXPECT_TRUE(game.IsActivityWaiting());
}

void WaitForGems(Player& player) {
  player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
}

/// Leaves a game, comes back, and wins it: its diamonds are paid once, its record is saved and the creature is free.
void LeaveAndWin(Player& player, const Game& place, const std::function<void(Matching&, Child&)>& beforeWinning) {
  WaitUntilFree(player);
  Matching& game = TheGame();
  ASSERT_EQ(game.CurrentMode(), place.mode);
  ASSERT_GE(game.Matchables().size(), 3u);
  const int balance = core::Wallet::Instance()->DiamondBalance();
  Child child(player);

  BeginActivity(player, game);
  EXPECT_FALSE(IsShown("HomeButton"));
  const Vec3 standing = CreaturePosition();
  child.Tap(*game.Matchables().back());
  // A tap on a creature never walks the creature.
  EXPECT_LT(glm::distance(CreaturePosition(), standing), 0.5f);
  LeaveByTheExitButton(player, game);
  EXPECT_FALSE(IsSavedAsCompleted(place));

  BeginActivity(player, game);
  beforeWinning(game, child);
  child.TurnAllRight(game);
  EXPECT_TRUE(game.IsActivityCompleted());
  EXPECT_TRUE(IsShown("HomeButton"));
  WaitForGems(player);
  EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), balance + 3);
  EXPECT_TRUE(IsSavedAsCompleted(place));

  // The won game takes no more taps and pays no more.
  child.Tap(*game.Matchables().front());
  player.Wait(3);
  EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), balance + 3);
  WaitUntilFree(player);
  WalkTo(player, game.Owner().Position() - FORWARD * 12.0f);
}

TEST(Matching, InARegularGameAnOvertappedCreatureShrinksAndReturnsAndTheGameIsWonOnce) {
  Play({.scene = JUNGLE.island}, [](Player& player) {
    LeaveAndWin(player, JUNGLE, [&](Matching& game, Child& child) {
      // The right one is tapped to a wrong look and back, and then once more than it allows.
      const Ref<Matchable> creature = game.Matchables().front();
      const float size = creature->Owner().LocalScale().x;
      const int fails = player.CountEvents("sound MatchingFail");
      for (int tap = 0; tap < creature->Lives(); ++tap) child.Tap(*creature);
      EXPECT_EQ(creature->ClickCount(), creature->Lives());
      child.Tap(*creature);
      player.WaitUntil("the creature to shrink away", [&] { return creature->Owner().LocalScale().x < 0.05f * size; });
      EXPECT_EQ(player.CountEvents("sound MatchingFail"), fails + 1);
      player.WaitUntil("the creature to come back", [&] {
        return !creature->IsGameOver() && std::abs(creature->Owner().LocalScale().x - size) < 0.01f;
      });
      EXPECT_EQ(creature->ClickCount(), 0);
      EXPECT_TRUE(game.IsActivityInProgress());
    });
  });
}

TEST(Matching, InAnEasyGameACreatureThatLooksRightIsLockedAndTheGameIsWonOnce) {
  Play({.scene = DESERT.island}, [](Player& player) {
    LeaveAndWin(player, DESERT, [&](Matching& game, Child& child) {
      std::vector<Ref<Matchable>> right;
      for (const Ref<Matchable>& creature : game.Matchables()) {
        if (creature->Correct()) right.push_back(creature);
      }
      ASSERT_FALSE(right.empty());
      child.Tap(*right.front());
      player.Wait(1);
      EXPECT_TRUE(right.front()->Correct());
      EXPECT_EQ(right.front()->ClickCount(), 0);
    });
  });
}

TEST(Matching, TheOtherIslandsGamesAreWonToo) {
  for (const Game& place : {ICE, FAIRYTALE}) {
    Play({.scene = place.island}, [&](Player& player) { LeaveAndWin(player, place, [](Matching&, Child&) {}); });
  }
}

TEST(Matching, AfterAMonkeyInAGameTheCreatureStillWalks) {
  Play({.scene = JUNGLE.island}, [](Player& player) {
    WaitUntilFree(player);
    BeginActivity(player, TheGame());
    Monkey(player).Play(150);
    // It may have wandered on into another game of the island.
    MonkeyThenLeaveTheMinigame(player, 0);
    player.WaitForScene(JUNGLE.island);
    Matching& game = TheGame();
    if (game.IsActivityInProgress()) LeaveByTheExitButton(player, game);
    WaitUntilFree(player);
    WalkTo(player, game.Owner().Position() - FORWARD * 12.0f);
  });
}

class MatchingOnEachScreen : public testing::TestWithParam<std::tuple<Game, std::pair<int, int>>> {};

/// A game's row and the creature's place beside it fill a 16:9 screen across; a narrower or a wider one shows them all.
TEST_P(MatchingOnEachScreen, ShowsTheCreatureAndTheWholeRow) {
  const auto& [place, screen] = GetParam();
  PlayOptions options{.scene = place.island};
  std::tie(options.game.width, options.game.height) = screen;
  Play(options, [&](Player& player) {
    WaitUntilFree(player);
    Matching& game = TheGame();
    BeginActivity(player, game);
    // Once the camera has closed in.
    player.Wait(3);
    std::vector<Ref<Object>> figures{world::Character::Instance()->Owner()};
    for (const Ref<Matchable>& creature : game.Matchables()) figures.emplace_back(creature->Owner());
    for (const Ref<Object>& figure : figures) {
      const std::optional<Rect> rect = ScreenRectOf(*figure);
      ASSERT_TRUE(rect) << figure->Path();
      EXPECT_TRUE(rect->min.x >= 0 && rect->min.y >= 0 && rect->max.x <= Screen::Size().x &&
                  rect->max.y <= Screen::Size().y)
          << figure->Path() << " at " << rect->min.x << "," << rect->min.y << " to " << rect->max.x << ","
          << rect->max.y;
    }
  });
}

/// "Jungle_1280x720".
std::string PlaceOnScreenName(const testing::TestParamInfo<MatchingOnEachScreen::ParamType>& info) {
  const auto& [place, screen] = info.param;
  return std::string(place.island) + "_" + std::to_string(screen.first) + "x" + std::to_string(screen.second);
}

INSTANTIATE_TEST_SUITE_P(All, MatchingOnEachScreen,
                         testing::Combine(testing::Values(JUNGLE, DESERT, ICE, FAIRYTALE), EACH_SCREEN),
                         PlaceOnScreenName);

}  // namespace
}  // namespace playtest
