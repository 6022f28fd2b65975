#include <map>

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

/// A file as the game writes it, with its good copy.
void WriteWithCopy(const std::string& name, std::string_view contents) {
  WriteSave(name, contents);
  WriteSave(name + std::string(core::SaveFile::GOOD_SUFFIX), contents);
}

/// The first run's creature and the calendar's six grown, and a box of a skin that no box has, holding Koala, whose
/// wait is long over; and the houses given.
void SeedHome(std::string_view moreHouses = "") {
  WriteWithCopy("AchievementData_saved.json", R"({"tutorialCompleted": true})");
  WriteWithCopy("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1}})");
  std::string houses;
  for (const char* skin : {"Tiger", "FireFox", "Panda", "SunnyBear", "DragonFluff", "CandyFluff", "FluffyLightning"}) {
    houses += fmt::format(R"({}{{"houseID": {}, "currentTier": 1, "residentData": {{"skin": "{}", "status": 4}}}})",
                          houses.empty() ? "" : ",", core::HomeConfig::GetHouseNumber(skin), skin);
  }
  houses += moreHouses;
  WriteWithCopy(HOME_FILE,
                fmt::format(R"({{"visited": true, "housesData": [{}], "giftsData": [{{"position": {{"x": 58.3,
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

TEST(DamagedSaves, ACreatureThatTwoRecordsHoldIsFoundOnce) {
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

  // Koala, in its box at home, carried as an egg too, as a step cut short with a journal that does not read leaves
  // it; and a second record of a house, which the load makes one. The start keeps Koala in its box alone.
  SeedHome(R"(, {"houseID": 5}, {"houseID": 5})");
  WriteWithCopy("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1},
      "carryingItemsData": {"eggs": [{"skinName": "Koala"}]}})");
  Play([](Player&) {
    EXPECT_THAT(Census::Take(Folders::Persistent()), HasSubstr("\nKoala: in a gift at home\n"));
    EXPECT_TRUE(GameData::GetCarryingItemsData()->eggs.empty());
  });
}

/// Each name in the data folder with its kind and a digest of its bytes, or where it links to, read without the game's
/// storage, which would take up the folder.
std::map<std::string, std::string> FolderState() {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::directory_iterator(test::TemporaryFolder() / "data")) {
    const auto type = entry.symlink_status().type();
    std::string& what = state[entry.path().filename().string()] = std::to_string(static_cast<int>(type)) + " ";
    if (type == std::filesystem::file_type::regular)
      what += std::to_string(std::hash<std::string>()(ReadFile(entry.path())));
    if (type == std::filesystem::file_type::symlink) what += std::filesystem::read_symlink(entry.path()).string();
  }
  return state;
}

TEST(DamagedSaves, TheCensusJudgesTheFolderAsTheNextStartReadsItAndChangesNothingThere) {
  SeedHome();
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
  });
  // A home file written by other means, with Koala's box twice under one id and another count of diamonds, which
  // its good copy holds once; a pending file that a killed run left; a journal whose step houses Zebra as well, and
  // then one that does not read.
  const std::filesystem::path folder = test::TemporaryFolder() / "data";
  std::string twice = ReadFile(folder / HOME_FILE);
  const size_t box = twice.find(R"({"position")");
  twice.insert(box, twice.substr(box, twice.find("}]", box) + 1 - box) + ",");
  twice.replace(twice.find(R"("acc":"1")"), 9, R"("acc":"2")");
  WriteSave(HOME_FILE, twice);
  WriteSave(std::string(HOME_FILE) + ".4321-1.pending", "{}");
  std::string zebra = ReadFile(folder / (HOME_FILE + std::string(core::SaveFile::GOOD_SUFFIX)));
  zebra.insert(zebra.find('[') + 1,
               R"({"houseID": 2, "currentTier": 1, "residentData": {"skin": "Zebra", "status": 4}},)");
  // The step gives the good copy these bytes too, as every step of the game does.
  const std::string step = fmt::format("{}{}\n{}\n{}\n", HOME_FILE, core::SaveFile::GOOD_SUFFIX, zebra.size(), zebra) +
                           fmt::format("{}\n{}\n{}\n", HOME_FILE, zebra.size(), zebra);
  for (const std::string& journal : {step, std::string("no step")}) {
    WriteSave(Journal::FILE_NAME, journal);
    Play([&](Player&) {
      const auto before = FolderState();
      const std::string census = Census::Take(Folders::Persistent());
      EXPECT_THAT(census, testing::ContainsRegex("\nKoala: in a gift at home\n"));
      EXPECT_THAT(census, HasSubstr(journal == "no step" ? "Zebra: still" : "Zebra: grown in its house\n"));
      EXPECT_EQ(FolderState(), before);
    });
  }
}

TEST(DamagedSaves, TheCensusHoldsTheCalendarAsTheLoadMendsIt) {
  // Out of range with no good copy, the next day follows the creatures held: here the second and third days' alone.
  WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true})");
  WriteSave("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": 2147483647}})");
  std::string houses;
  for (const char* skin : {"Tiger", "FireFox", "Panda"}) {
    houses += fmt::format(R"({}{{"houseID": {}, "currentTier": 1, "residentData": {{"skin": "{}", "status": 4}}}})",
                          houses.empty() ? "" : ",", core::HomeConfig::GetHouseNumber(skin), skin);
  }
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "housesData": [{}]}})", houses));
  Play([](Player&) {
    const std::string census = Census::Take(Folders::Persistent());
    EXPECT_THAT(census, HasSubstr("\nSunnyBear: still on day 4 of the calendar\n"));
    EXPECT_THAT(census, HasSubstr("\nFluffyLightning: still on day 7 of the calendar\n"));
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
