/*
 * Follows one save through the life at home: an egg goes from the basket into a robot, hatches, is
 * fed, grows and gets a house, while a gift box and the calendar add more creatures. Each session
 * starts from what the one before left on disk, so the steps of the long test depend on their
 * order. Checks come in two kinds: StatusOf and Diamonds ask the running game, while SavedStatus,
 * House and Basket parse the save files again at each call and so show what would survive a kill.
 */
#include "home/houses/home.h"

#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"
#include "engine/storage/json.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/hatching/hatchbot9000.h"
#include "play.h"
#include "playtest/census.h"
#include "playtest/journeys/feeding.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/village.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using core::GameData;
using home::HatchbotState;
using enum core::ResidentData::ResidentStatus;

constexpr auto HOME_FILE = "HomeIslandData_saved.json";
constexpr auto CHARACTER_FILE = "CharacterData_saved.json";

/// The tutorial was played this morning, and took the calendar's first day. The basket holds Tiger's egg and a box of
/// two diamonds and Koala.
void SeedAfterTheTutorial() {
  WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true})");
  // The total of 2 counts the egg and the box together. The last claim is dated 1 June, so a
  // session on that date shows no calendar and the next day falls due on 2 June.
  WriteSave(CHARACTER_FILE, R"({"carryingItemsData": {"totalItems": 2,
      "eggs": [{"isVisible": true, "orderNumber": 0, "skinName": "Tiger"}],
      "boxes": [{"isVisible": true, "boxData": {"eggSkinName": "Koala", "giftSkinName": "Jungle", "acc": "10",
                                                 "unlockDuration": 180}}]},
      "dailyBonusData": {"upcomingIndex": 1, "lastTimeTaken": "06/01/2026 09:00:00"}})");
}

// The time has to be written in full, as in "10:00:00"; text that does not parse makes value()
// throw.
PlayOptions At(int day, std::string_view time, std::string scene = "Home") {
  return {.now = DateTime::Parse(fmt::format("06/{:02}/2026 {}", day, time)).value(), .scene = std::move(scene)};
}

Json Saved(const std::string& file) { return Json::Parse(ReadSave(file)); }

/// The saved record of the house whose resident that is.
Json House(const std::string& skin) {
  const Json home = Saved(HOME_FILE);
  for (const Json& house : home["housesData"].Items()) {
    if (house["residentData"]["skin"].AsText() == skin) return house;
  }
  // Fails the test without stopping it: the caller goes on with an empty record, so further
  // failures may follow from this one.
  ADD_FAILURE() << "no saved house holds " << skin;
  return {};
}

// The status as the plain number in the file. The long test meets 1 while the egg incubates, 2
// when it waits to hatch, 3 for the baby and 4 once it has grown.
int64_t SavedStatus(const std::string& skin) { return House(skin)["residentData"]["status"].AsInteger(); }
Json Basket() { return Saved(CHARACTER_FILE)["carryingItemsData"]; }
auto StatusOf(const std::string& skin) { return GameData::GetResidentData(skin)->Status(); }
int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }
std::size_t RobotCount() { return Scenes::FindComponents<home::Hatchbot9000>().size(); }

// Looks the robot up at each poll, since it may not exist yet, and compares for one exact state.
// States that follow each other must be awaited in that order, because one already passed would
// not be seen again.
void WaitForRobot(Player& player, const std::string& skin, HatchbotState state) {
  player.WaitUntil("the robot of " + skin, [&] { return RobotOf(skin) && RobotOf(skin)->State() == state; });
}

// Also where the journal of that step is damaged by hand after the kill, so that the egg is still in the basket.
TEST(Home, AKillAsTheRobotTakesTheEggLeavesItInTheRobotAlone) {
  for (const bool isJournalDamaged : {false, true}) {
    SCOPED_TRACE(isJournalDamaged);
    ClearSaves();
    SeedAfterTheTutorial();
    Play(At(1, "10:00:00"), [](Player& player) {
      // The status is asked of the running game at the moment the home file is written, so the
      // kill falls after the house has the egg but possibly before the basket's file says so.
      KillOnceWritten(HOME_FILE, [] { return StatusOf("Tiger") == HATCHING; });
      WaitForRobot(player, "Tiger", HatchbotState::Incubating);
      player.Wait(1);
      ADD_FAILURE() << "The robot takes the egg";
    });
    // Names the character's file, the one that would still have to lose the egg.
    if (isJournalDamaged) WriteSave(Journal::FILE_NAME, "CharacterData_saved.json\n9999\n");
    // The line must end right after the robot, so an egg also listed in the basket would fail. A
    // census that throws fails the test too.
    Play({.scene = "Home"},
         [](Player&) { EXPECT_THAT(Census::Take(Folders::Persistent()), testing::HasSubstr("Tiger: in a robot\n")); });
  }
}

TEST(Home, OneSaveGoesFromTheFirstEggToTheSixthDayByFingerAndClockAlone) {
  SeedAfterTheTutorial();

  // The first arrival: the robot fetches the egg, the box lands, and the game is killed while the egg incubates.
  Play(At(1, "10:00:00"), [](Player& player) {
    // Awaited before Incubating, to catch the robot while it is still beside the creature, within
    // 5 units.
    WaitForRobot(player, "Tiger", HatchbotState::CollectingEgg);
    EXPECT_LT(glm::distance(RobotOf("Tiger")->Owner().Position(), CreaturePosition()), 5);
    WaitForRobot(player, "Tiger", HatchbotState::Incubating);
    player.WaitUntil("the box", [] { return static_cast<bool>(FindObject("@HomeGiftBox")); });
    EXPECT_FALSE(home::DailyBonusPanel::IsShowing()) << "The tutorial has taken today's day";
    EXPECT_EQ(SavedStatus("Tiger"), 1);
    EXPECT_EQ(Basket()["totalItems"].AsInteger(), 0);
    EXPECT_TRUE(Basket()["eggs"].Items().empty());
    EXPECT_TRUE(Basket()["boxes"].Items().empty());
    // The parsed file is kept in a local because the array below is read out of it.
    const Json home = Saved(HOME_FILE);
    const Json::Array& boxes = home["giftsData"].Items();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["boxData"]["eggSkinName"].AsText(), "Koala");
    WaitUntilFree(player);
    Kill();
  });
  EXPECT_TRUE(Saved(HOME_FILE)["visited"].AsBool());
  // Read after the kill: houses are saved for all 30 residents, not just for the creatures found
  // so far.
  EXPECT_EQ(Saved(HOME_FILE)["housesData"].Items().size(), 30u);
  EXPECT_EQ(SavedStatus("Tiger"), 1);

  // Ten minutes on, the egg is ready: it is hatched, fed and grown, a house is bought and the box is opened.
  Play(At(1, "10:10:00"), [](Player& player) {
    WaitForRobot(player, "Tiger", HatchbotState::IncubationComplete);
    EXPECT_EQ(StatusOf("Tiger"), WAITING_TO_HATCH);
    HatchEgg(player, "Tiger");
    player.WaitUntil("the baby", [] { return StatusOf("Tiger") == BABY && !RobotOf("Tiger"); });
    EXPECT_EQ(SavedStatus("Tiger"), 3);
    FeedAndGrow(player, "Tiger");
    EXPECT_EQ(SavedStatus("Tiger"), 4);
    EXPECT_TRUE(House("Tiger")["residentData"].Find("feedTS"));
    // The balance runs on from here: 1 for the food, 2 with the diamond on the ground, 1 after
    // paying for the house, and 3 with the two from the box.
    EXPECT_EQ(Diamonds(), 1) << "The wished food";

    WalkTo(player, FindObject("@InitialDiamond")->Position() * Vec3(1, 0, 1));
    player.WaitUntil("the diamond", [] { return Diamonds() == 2; });
    BuyHouse(player, "Tiger");
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(House("Tiger")["currentTier"].AsInteger(), 1);

    OpenGiftBox(player, FindObject("@HomeGiftBox"));
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_FALSE(FindObject("@HomeGiftBox"));
    EXPECT_EQ(SavedStatus("Koala"), 2);
    EXPECT_TRUE(Saved(HOME_FILE)["giftsData"].Items().empty());
    // Tiger's robot left when the egg hatched, so the one counted here is Koala's.
    EXPECT_EQ(RobotCount(), 1u);
    WaitUntilFree(player);
  });
  EXPECT_EQ(SavedStatus("Tiger"), 4);
  EXPECT_EQ(House("Tiger")["currentTier"].AsInteger(), 1);

  // A day each: at home the robot takes the creature's egg; on an island it is carried home and fetched there.
  const char* const SKINS[] = {"FireFox", "Panda", "SunnyBear", "DragonFluff", "CandyFluff", "FluffyLightning"};
  for (int day = 1; day <= 6; ++day) {
    const std::string skin = SKINS[day - 1];
    SCOPED_TRACE(skin);
    const bool isAtHome = day != 3;
    // Day 1 is played on 2 June and day 6 on 7 June, one date after another, with day 3 on the
    // Jungle.
    Play(At(day + 1, "10:00:00", isAtHome ? "Home" : "Jungle"), [&](Player& player) {
      player.WaitUntil("the calendar", home::DailyBonusPanel::IsShowing, 5);
      EXPECT_FALSE(CanWalk());
      WaitUntilFree(player);
      if (!isAtHome) {
        EXPECT_TRUE(GameData::GetCarryingEggData(skin));
        SailTo(player, "Home");
        player.WaitUntil("the robot", [&] { return !GameData::GetCarryingEggData(skin); });
      }
      WaitForRobot(player, skin, HatchbotState::Incubating);
      EXPECT_EQ(SavedStatus(skin), 1);
      // Koala's egg is never hatched in this test and keeps its robot, so day 3 expects 4 robots.
      EXPECT_EQ(RobotCount(), 1u + day) << "Koala's and one a day";
      EXPECT_EQ(Basket()["totalItems"].AsInteger(), 0);
      WaitUntilFree(player);
    });
    // Claiming days 1 to 5 moves the index to 2 to 6; the sixth claim ends the calendar with -1.
    EXPECT_EQ(Saved(CHARACTER_FILE)["dailyBonusData"]["upcomingIndex"].AsInteger(), day == 6 ? -1 : day + 1);
  }
  EXPECT_EQ(Saved(CHARACTER_FILE)["dailyBonusData"]["allDailyBonusTaken"].AsInteger(), 1);
  EXPECT_EQ(SavedStatus("Tiger"), 4);
  EXPECT_EQ(SavedStatus("Koala"), 2);
}

}  // namespace
}  // namespace playtest
