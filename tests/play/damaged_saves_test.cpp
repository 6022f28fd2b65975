#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"
#include "core/saves/save_file.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/journal.h"
#include "play.h"
#include "playtest/census.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using core::GameData;
using testing::HasSubstr;
using enum core::ResidentData::ResidentStatus;

constexpr auto HOME_FILE = "HomeIslandData_saved.json";
constexpr auto CENSUS_FILE = "census.txt";

/// The first run's creature and the calendar's six grown, and a box of a skin that no box has, holding Koala, whose
/// wait is long over; and the houses given.
void SeedHome(std::string_view moreHouses = "") {
  WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true})");
  WriteSave("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1}})");
  std::string houses;
  for (const char* skin : {"Tiger", "FireFox", "Panda", "SunnyBear", "DragonFluff", "CandyFluff", "FluffyLightning"}) {
    houses += fmt::format(R"({}{{"houseID": {}, "currentTier": 1, "residentData": {{"skin": "{}", "status": 4}}}})",
                          houses.empty() ? "" : ",", core::HomeConfig::GetHouseNumber(skin), skin);
  }
  houses += moreHouses;
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "housesData": [{}], "giftsData": [{{"position": {{"x": 58.3,
      "y": 0, "z": -29}}, "boxData": {{"eggSkinName": "Koala", "giftSkinName": "NoSuchBox", "acc": "1"}},
      "timestamp": "01/01/2026 10:00:00", "dur": 54}}]}})",
                                   houses));
}

std::vector<std::filesystem::path> KeptAside() {
  std::vector<std::filesystem::path> kept;
  for (const auto& entry : std::filesystem::directory_iterator(test::TemporaryFolder() / "data")) {
    if (entry.path().filename().string().starts_with(HOME_FILE + std::string(core::SaveFile::DAMAGED_SUFFIX))) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

TEST(DamagedSaves, ABadByteAtHomeCostsNoCreatureAndABoxOfNoKnownSkinStillOpens) {
  SeedHome();
  // The census of the files as seeded, before the game has read them.
  Play([](Player&) { WriteSave(CENSUS_FILE, Census::Take(Folders::Persistent())); });
  ASSERT_THAT(ReadSave(CENSUS_FILE), HasSubstr("Koala: in a gift at home"));
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
  });
  const std::string sound = ReadSave(HOME_FILE);
  std::string damaged = sound;
  damaged.insert(damaged.find("FireFox"), "\xe9");
  WriteSave(HOME_FILE, damaged);

  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    EXPECT_EQ(Census::Take(Folders::Persistent()), ReadSave(CENSUS_FILE));
    EXPECT_TRUE(GameData::GetResidentData("FireFox")->IsHatched());
    OpenGiftBox(player, FindObject("@HomeGiftBox"));
    EXPECT_EQ(GameData::GetResidentData("Koala")->Status(), WAITING_TO_HATCH);
    WaitUntilFree(player);
  });
  EXPECT_THAT(ReadSave(HOME_FILE), HasSubstr(R"("skin":"FireFox")"));
  EXPECT_THAT(ReadSave(HOME_FILE), testing::Not(HasSubstr("boxData")));
  const std::vector<std::filesystem::path> kept = KeptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept.front()), damaged);
}

TEST(DamagedSaves, ACreatureThatTwoRecordsHoldIsFoundOnceAndTheCensusSeesEveryOtherTwice) {
  // A grown Zebra under a number of no house, behind a record of its house that has not found it, as a changed number
  // leaves them.
  SeedHome(R"(, {"houseID": 2, "residentData": {"skin": "Zebra"}},
      {"houseID": -2, "currentTier": 1, "residentData": {"skin": "Zebra", "status": 4}})");
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    EXPECT_TRUE(GameData::GetResidentData("Zebra")->IsHatched());
    EXPECT_THAT(Census::Take(Folders::Persistent()), HasSubstr("Zebra: grown in its house\n"));
  });
  const std::string saved = ReadSave(HOME_FILE);
  EXPECT_EQ(saved.find(R"("Zebra")"), saved.rfind(R"("Zebra")")) << saved;

  // Koala, in its box at home, carried as an egg too; and a second record of a house.
  SeedHome(R"(, {"houseID": 5}, {"houseID": 5})");
  WriteSave("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1},
      "carryingItemsData": {"eggs": [{"skinName": "Koala"}]}})");
  Play([](Player&) {
    try {
      Census::Take(Folders::Persistent());
      ADD_FAILURE() << "The census took a creature held twice";
    } catch (const PlayFailure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr("held twice Koala; houses named twice 5"));
    }
  });
}

// The game moves such a journal aside at the first read of its folder; one that is still there holds every step back.
TEST(DamagedSaves, TheCensusFailsOnAJournalThatIsNoRegularFile) {
  SeedHome();
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    std::filesystem::create_directories(Folders::Persistent() / Journal::FILE_NAME / "in the way");
    try {
      Census::Take(Folders::Persistent());
      ADD_FAILURE() << "The census took a journal that is a folder";
    } catch (const PlayFailure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr("saves.journal (not a regular file)"));
    }
  });
}

}  // namespace
}  // namespace playtest
