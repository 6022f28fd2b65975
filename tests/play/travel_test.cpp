#include "core/saves/game_data.h"
#include "engine/scene/scenes.h"
#include "play.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "world/character/character.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/first_time_visit_behaviour.h"
#include "world/travel/ship.h"

namespace playtest {
namespace {

using core::GameData;
using world::EntrancesController;

constexpr auto INTERSTITIAL = "platform 31";

void ExpectAshoreAtTheShipTo(std::string_view scene) {
  const Vec3 landing = EntrancesController::GetEntranceShipObject(scene)->exitPoint->Position();
  EXPECT_LT(glm::distance(CreaturePosition(), landing), 0.01f) << scene;
}

TEST(Travel, TheFirstArrivalHappensOnce) {
  Play({.scene = "Home"}, [](Player& player) {
    player.Wait(1);
    EXPECT_TRUE(IsShown("ArrivalShip"));
    EXPECT_FALSE(IsShown("HomeButton"));
    WaitUntilFree(player);
    EXPECT_EQ(CreaturePosition().y, 0);
    player.WaitUntilShown("HomeButton");
    player.WaitUntil("the ship to leave", [] { return !FindObject("@FirstTimeVisitBehaviour"); });
    Kill();
  });
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_EQ(player.CountEvents("sound SwimFromTutorialToHome"), 0);
    EXPECT_GT(glm::distance(FindObject("ArrivalShip")->Position(), CreaturePosition()), 50);
  });
}

/// The jetty's own ship lies at its berth all along, and takes the creature as soon as it is free.
TEST(Travel, TheJettyTakesTheCreatureAwayTheMomentTheFirstArrivalHasLanded) {
  Play({.scene = "Home"}, [](Player& player) {
    player.Step();
    const Ref<world::Ship> own = EntrancesController::GetEntranceShipObject("Jungle");
    const Vec3 berth = own->Owner().Position();
    WaitUntilFree(player);
    EXPECT_TRUE(own->Owner().IsActive());
    EXPECT_LT(glm::distance(own->Owner().Position(), berth), 0.01f);
    player.Tap(PixelOf(berth));
    player.WaitUntil(
        "the creature aboard", [&] { return player.CountEvents("sound CharacterLandsToTheBoat") > 0; }, 4);
    player.WaitForScene("Jungle");
  });
}

// The end of the first run saves the creature at Home where its ship lies at sea; the arrival is saved as done as the
// jump ashore begins, and the creature's place with it.
TEST(Travel, AGameClosedOrKilledInTheFirstJumpStartsAshore) {
  enum class End { Closed, KilledInTheJump, KilledBetweenTheArrivalAndThePlace };
  for (const End end : {End::Closed, End::KilledInTheJump, End::KilledBetweenTheArrivalAndThePlace}) {
    for (const bool isSavedAtSea : {false, true}) {
      SCOPED_TRACE(fmt::format("end {}, saved at sea {}", static_cast<int>(end), isSavedAtSea));
      ClearSaves();
      if (isSavedAtSea) {
        WriteSave("CharacterData_saved.json",
                  R"({"playerData": {"lastScene": "Home", "lastSeenPosition": {"x": 120, "y": 0, "z": -60}}})");
      }
      Play({.scene = "Home"}, [&](Player& player) {
        if (end == End::KilledBetweenTheArrivalAndThePlace) {
          KillOnceWritten("HomeIslandData_saved.json", [] { return GameData::WasHomeVisitedBefore(); });
        }
        player.WaitUntil("the jump", [&] { return player.CountEvents("sound CharacterJump") > 0; });
        if (end == End::KilledBetweenTheArrivalAndThePlace) ADD_FAILURE() << "The landing saves the home island";
        player.Wait(0.3f);
        if (end == End::KilledInTheJump) Kill();
      });
      Play({.scene = "Home"}, [](Player& player) {
        WaitUntilFree(player);
        ExpectAshoreAtTheShipTo("Jungle");
      });
    }
  }
}

class Voyage : public testing::TestWithParam<const char*> {};

TEST_P(Voyage, GoesThereAndBackToTheSameJetty) {
  const std::string island = GetParam();
  Play({.scene = "Home"}, [&](Player& player) {
    SailTo(player, island);
    ExpectAshoreAtTheShipTo("Home");
    EXPECT_EQ(GameData::GetPlayerData()->lastScene, island);
    EXPECT_EQ(player.CountEvents(INTERSTITIAL), 1);
    player.WaitUntilShown("HomeButton");

    SailTo(player, "Home");
    ExpectAshoreAtTheShipTo(island);
    EXPECT_EQ(player.CountEvents(INTERSTITIAL), 2);
    EXPECT_EQ(player.CountEvents("sound CharacterLandsToTheBoat"), 2);
  });
}

INSTANTIATE_TEST_SUITE_P(Islands, Voyage, testing::Values("Jungle", "Desert", "Ice", "Fairytale"));

TEST(Travel, ATapOnTheSailBoardsAndAGameClosedAtSeaStartsAtThatJetty) {
  Play({.scene = "Jungle"}, [](Player& player) {
    const Ref<world::Ship> ship = EntrancesController::GetEntranceShipObject("Home");
    WalkTo(player, ship->exitPoint->Position());
    player.Wait(3);
    player.Tap(PixelOf(ship->Owner().Position() + UP * 6.0f));
    player.WaitUntil("the creature to board", [&] { return player.CountEvents("sound CharacterLandsToTheBoat") > 0; });
    player.Wait(1.5f);
  });
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    ExpectAshoreAtTheShipTo("Home");
  });
}

/// A game that the creature steps into just as the board's button is tapped closes onto the open board, which still
/// holds the creature: the game's release is not the board's. Going home shuts it by its cross first.
TEST(Travel, GoingHomeShutsTheBoardOfEggsOverTheIsland) {
  Play({.scene = "Jungle"}, [](Player& player) {
    // By the wardrobe, far from the ship.
    WalkTo(player, {6, 0, 52});
    player.Tap("BoardButton");
    player.WaitUntilShown("CloseBoardButton");
    // What the game's closing does.
    world::Character::Instance()->UnlockMovement();
    player.Step();
    ASSERT_FALSE(CanWalk());

    GoHome(player);
    EXPECT_EQ(Scenes::Active().Name(), "Home");
  });
}

}  // namespace
}  // namespace playtest
