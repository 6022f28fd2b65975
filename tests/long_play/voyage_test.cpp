/*
 * Plays a tour of four islands through the player's journeys and counts the distinct eggs brought
 * home.
 */
#include <set>

#include "core/saves/game_data.h"
#include "play/play.h"
#include "playtest/journeys/fighting.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using core::GameData;

TEST(Voyage, OneTourOfTheIslandsBringsHomeAllElevenCagedEggs) {
  Play({.scene = "Home"}, [](Player& player) {
    const auto eggs = [] { return GameData::GetCarryingItemsData()->eggs; };
    std::set<std::string> broughtHome;
    for (const char* island : {"Jungle", "Desert", "Ice", "Fairytale"}) {
      SailTo(player, island);
      RescueIslandEggs(player);
      // Names are noted before sailing back, because the carried list is emptied at home. The set
      // ignores repeats, so eleven means eleven different skins.
      for (const auto& egg : eggs()) broughtHome.insert(egg->skinName);
      SailTo(player, "Home");
      player.WaitUntil("the robots to take every egg", [&] { return eggs().empty(); });
    }
    EXPECT_THAT(broughtHome, testing::SizeIs(11));
  });
}

}  // namespace
}  // namespace playtest
