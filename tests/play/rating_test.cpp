/*
 * Plays the Home scene with a rating panel that a settings save switches on, and checks when it
 * shows, what a trip to the store page pays and how the panel goes away. The settings are written
 * before Play, the callback taps its way through, and preferences.json is read once the run has
 * ended. A reward is followed through the Is_Reviewed_Store preference, the gems in the scene and
 * the wallet's balance. A second Play in a test starts from the saves the first one left.
 */
#include "core/wallet/wallet.h"
#include "engine/storage/preferences.h"
#include "play.h"
#include "playtest/journeys/parent_gate.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "world/character/character.h"
#include "world/rewards/gem.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/first_time_visit_behaviour.h"
#include "world/travel/ship.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* RATING_ON = "{rating: {ifButtShow: true, buttCloseCountdown: 3}}";
const PlayOptions HOME{.scene = "Home"};

int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

void WaitForPanel(Player& player) {
  player.WaitUntil("the rating panel to grow", [] {
    const Ref<Object> panel = FindObject("RatePanel");
    // The panel is there before it has grown, so finding it is not enough: a scale of exactly 1
    // means the growth has ended and taps meet it at full size.
    return panel && panel->LocalScale().x == 1;
  });
}

/// Leaves for the store page from the panel, by a grown-up's way through the gate, and comes back after that long.
void VisitTheStore(Player& player, float seconds) {
  // The steps depend on each other: the digits can be tapped only once the gate's mask is gone,
  // and the seconds pass while the notice is up, so they are the length of the visit.
  player.Tap("RatePanel");
  player.WaitUntilShown("Container/Target");
  player.WaitUntilGone("ParentControlL/Mask");
  TapDigits(player, GateDigits());
  player.WaitUntilShown("LinkNotice");
  player.Wait(seconds);
  player.Tap("LinkNotice/Panel/OkButton");
  player.WaitUntilGone("LinkNotice");
}

TEST(Rating, PaysTenDiamondsOnlyForAVisitToTheStoreOfMoreThanFiveSeconds) {
  WriteSave("settings.yaml", RATING_ON);
  Play(HOME, [](Player& player) {
    WaitForPanel(player);
    WaitUntilFree(player);
    const int before = Diamonds();

    VisitTheStore(player, 3);
    EXPECT_EQ(player.CountEvents("platform 1 \"market://details?id=com.orvane.wuffethaven\""), 1);
    // Gives a gem wrongly paid for the 3 second visit time to appear before its absence is
    // checked.
    player.Wait(1);
    EXPECT_TRUE(IsShown("RatePanel"));
    EXPECT_FALSE(Scenes::FindComponent<world::Gem>());

    // Measured from the second tap.
    VisitTheStore(player, 6);
    EXPECT_FALSE(IsShown("RatePanel"));
    EXPECT_EQ(Preferences::GetInt("Is_Reviewed_Store"), 1);
    player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
    EXPECT_EQ(Diamonds(), before + 10);
    EXPECT_EQ(player.CountEvents("sound DiamondCollect"), 10);
  });
  EXPECT_THAT(ReadSave("preferences.json"), HasSubstr(R"("Is_Reviewed_Store":1)"));

  Play(HOME, [](Player& player) {
    player.Wait(12);
    EXPECT_FALSE(FindObject("RatePanel"));
  });
}

// The first run is killed at one of three moments after the reward is earned. The second must show
// no panel and hold just the diamonds saved by then: 0, 1 or 10.
TEST(Rating, AKillAfterTheRewardNeitherOffersNorPaysItAgain) {
  enum class Moment { BeforeAnyDiamond, AsTheFirstDiamondIsSaved, AfterTheLastDiamond };
  for (const auto [moment, diamonds] :
       {std::pair{Moment::BeforeAnyDiamond, 0}, std::pair{Moment::AsTheFirstDiamondIsSaved, 1},
        std::pair{Moment::AfterTheLastDiamond, 10}}) {
    SCOPED_TRACE(diamonds);
    // The flag left by the case before would keep the panel away, and WaitForPanel would wait in
    // vain.
    ClearSaves();
    WriteSave("settings.yaml", RATING_ON);
    Play(HOME, [&](Player& player) {
      WaitForPanel(player);
      WaitUntilFree(player);
      // Set up before the visit so that it catches the first diamond's save. Its condition lets
      // wallet saves pass until the flag is set.
      if (moment == Moment::AsTheFirstDiamondIsSaved) {
        // The diamonds are saved as each is collected, the flag by itself.
        KillOnceWritten("CharacterWalletData_saved", [] { return Preferences::GetInt("Is_Reviewed_Store") == 1; });
      }
      VisitTheStore(player, 6);
      EXPECT_THAT(ReadSave("preferences.json"), HasSubstr(R"("Is_Reviewed_Store":1)"));
      if (moment != Moment::BeforeAnyDiamond) {
        player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
      }
      // Reached in this case only if all the gems were collected without the kill striking.
      if (moment == Moment::AsTheFirstDiamondIsSaved) ADD_FAILURE() << "Each diamond collected saves the wallet";
      Kill();
    });
    Play(HOME, [&](Player& player) {
      player.Wait(12);
      EXPECT_FALSE(FindObject("RatePanel"));
      // The saves were cleared, so the balance started at 0 and needs no earlier reading to
      // compare with.
      EXPECT_EQ(Diamonds(), diamonds);
    });
  }
}

TEST(Rating, TheCloseButtonComesAfterTheCountdownAndPutsThePanelAwayForTheRun) {
  WriteSave("settings.yaml", RATING_ON);
  Play(HOME, [](Player& player) {
    WaitForPanel(player);
    const Ref<Object> close = FindObject("RatePanel/CloseButton");
    // The button exists from the start at scale 0, so the test can hold it and watch it grow when
    // the countdown ends.
    EXPECT_EQ(close->LocalScale().x, 0);
    player.WaitUntil(
        "the close button", [&] { return close->LocalScale().x == 1; }, 4);
    WaitUntilFree(player);
    player.Tap("RatePanel/CloseButton");
    player.WaitUntilGone("RatePanel");
    // The trailing space keeps an event such as "platform 16" out of the count.
    EXPECT_EQ(player.CountEvents("platform 1 "), 0);
  });
  EXPECT_THAT(ReadSave("preferences.json"), Not(HasSubstr("Is_Reviewed_Store")));
}

/// A finger drawn across the panel presses and releases it without a click. What held the creature before still does.
TEST(Rating, AFingerOnThePanelFreesNoCreatureThatSomethingElseHolds) {
  struct Case {
    const char* what;
    bool isFirstArrival;
  };
  for (const auto& [what, isFirstArrival] :
       {Case{"the first arrival's ship", true}, Case{"a ship sailing off", false}}) {
    SCOPED_TRACE(what);
    WriteSave("settings.yaml", RATING_ON);
    Play(HOME, [isFirstArrival](Player& player) {
      WaitForPanel(player);
      Ref<world::Ship> ship;
      if (isFirstArrival) {
        // Taken without waiting for the creature to be free, since the arrival must still be
        // holding it when the finger is drawn.
        ship = world::FirstTimeVisitBehaviour::Instance()->arrivingShip;
      } else {
        // The first arrival lands beside the jetty.
        WaitUntilFree(player);
        ship = world::EntrancesController::GetEntranceShipObject("Jungle");
        player.Tap(PixelOf(ship->Owner().Position()));
        player.WaitUntil("the creature aboard",
                         [&] { return player.CountEvents("sound CharacterLandsToTheBoat") > 0; });
      }
      const Vec2 panel = PixelOf(*FindObject("RatePanel"));
      player.Drag(panel, panel - Vec2(0, 200));
      // A tap on the scene would send a freed creature walking; one still held stays on the deck
      // with the ship as its parent.
      player.Tap(Vec2(640, 500));
      player.Wait(0.5f);
      EXPECT_LT(glm::distance(CreaturePosition(), ship->DeckPosition()), 0.01f);
      EXPECT_EQ(world::Character::Transform()->Parent(), &ship->Owner());
    });
  }
}

TEST(Rating, WithoutTheStoresLeaveThePanelNeverShows) {
  Play(HOME, [](Player& player) {
    player.Wait(12);
    EXPECT_FALSE(FindObject("RatePanel"));
  });
}

}  // namespace
}  // namespace playtest
