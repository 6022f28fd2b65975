#include "playtest/journeys/everything.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"
#include "engine/storage/json.h"
#include "engine/storage/safe_file.h"
#include "home/houses/home.h"
#include "play/play.h"
#include "playtest/journeys/feeding.h"
#include "playtest/journeys/village.h"
#include "playtest/journeys/walking.h"

/// The whole game, by finger and clock alone, from an empty data folder and from one that a killed run left.
namespace playtest {
namespace {

constexpr auto HOME_FILE = "HomeIslandData_saved.json";
constexpr int GROWN = 4;
/// The requests that ask whether a rewarded video is ready, and that play one.
constexpr std::array VIDEO_REQUESTS = {"platform 52 ", "platform 51 "};

/// With WUFFET_PLAY_SHOTS naming a folder, a shot of every few seconds is kept in a folder of the run's name within it.
PlayOptions Options(std::string_view run) {
  PlayOptions options;
  if (const char* folder = std::getenv("WUFFET_PLAY_SHOTS")) {
    const std::filesystem::path film = std::filesystem::path(folder) / run;
    std::filesystem::create_directories(film);
    options.filmFolder = film.string();
  }
  return options;
}

/// A video would pay nothing here, and none is asked for.
void PlayToTheEnd(Player& player) {
  player.SetVideoOutcome(platform::VideoOutcome::Unavailable);
  PlayEverything(player);
  EXPECT_TRUE(IsEverythingDone());
  for (const char* request : VIDEO_REQUESTS) EXPECT_EQ(player.CountEvents(request), 0) << request;
}

Json::Array SavedHouses() { return Json::Parse(ReadSave(HOME_FILE))["housesData"].Items(); }

int SavedGrownCount() {
  return static_cast<int>(std::ranges::count_if(
      SavedHouses(), [](const Json& house) { return house["residentData"]["status"].AsInteger() == GROWN; }));
}

/// Thirty houses are built, each with a grown resident of its own kind, in the saved file itself.
void ExpectAFinishedVillage() {
  std::set<std::string> residents;
  for (const Json& house : SavedHouses()) {
    const std::string skin = house["residentData"]["skin"].AsText();
    EXPECT_GE(house["currentTier"].AsInteger(), 1) << skin;
    EXPECT_EQ(house["residentData"]["status"].AsInteger(), GROWN) << skin;
    EXPECT_EQ(house["houseID"].AsInteger(), core::HomeConfig::GetHouseNumber(skin)) << skin;
    residents.insert(skin);
  }
  EXPECT_EQ(residents.size(), 30u);
  EXPECT_EQ(SavedGrownCount(), 30);
}

/// Another process finds them all at home.
void ExpectAVillageThatReopens() {
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    if (Scenes::Active().Name() != "Home") SailTo(player, "Home");
    for (const core::HomeAssignments& row : core::HomeConfig::Assignments) {
      const std::string skin(row.BabyRigSkinName);
      EXPECT_TRUE(PlotOf(skin).IsCompleted()) << skin;
      EXPECT_TRUE(FindBaby(skin)) << skin;
      EXPECT_EQ(core::GameData::GetResidentData(skin)->Status(), core::ResidentData::ResidentStatus::GROWN) << skin;
    }
    EXPECT_TRUE(IsEverythingDone());
  });
}

TEST(Everything, FromAnEmptyFolderToThirtyGrownCreaturesInThirtyHouses) {
  Play(Options("from_empty"), PlayToTheEnd);
  ExpectAFinishedVillage();
  ExpectAVillageThatReopens();
}

TEST(Everything, PicksUpFromARunKilledHalfwayThroughAWrite) {
  Play(Options("killed"), [](Player& player) {
    // Once half the creatures have hatched, the next save is cut off before it is in place.
    SafeFile::Watch([](const std::filesystem::path& path, SafeFile::Step step) {
      const bool isSave = path.extension() != ".png";
      if (isSave && step == SafeFile::Step::Written && core::GameData::GetHatchedBabiesCount() >= 15) Kill();
    });
    PlayEverything(player);
    ADD_FAILURE() << "The run was not killed";
  });
  const int grown = SavedGrownCount();
  EXPECT_GT(grown, 0);
  EXPECT_LT(grown, 30);
  Play(Options("resumed"), PlayToTheEnd);
  ExpectAFinishedVillage();
  ExpectAVillageThatReopens();
}

}  // namespace
}  // namespace playtest
