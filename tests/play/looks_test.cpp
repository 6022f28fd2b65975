#include <array>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/rendering.h"
#include "engine/storage/safe_file.h"
#include "play.h"
#include "playtest/journeys/walking.h"

/// Each view that the benchmark measures, shot at a fixed game time and seed and compared with the shot kept in
/// tests/play/looks: whatever a change to the drawing saves, a child must see the same picture.
///
/// A pixel counts as changed when a channel moves by more than FAINTEST_CHANGE; a view fails when more than
/// MOST_CHANGED_PIXELS do. Software drawing gives the same pixels from run to run, so the references are met exactly
/// unless the drawing changes. A triangle cut in two along a line of its own, or an edge whose ends move by rounding,
/// changes a pixel here and there along that edge by a step or two; a shape that is missing, moved or drawn in another
/// colour changes thousands. Art that is meant to change needs its references made again:
///
///     WUFFET_MAKE_LOOKS=1 ctest --test-dir build/release -R Looks
namespace playtest {
namespace {

constexpr int HEIGHT = 360;
/// About 3 % of full strength: a change no eye sees on a phone.
constexpr int FAINTEST_CHANGE = 8;

/// A screen's shape, by its width at HEIGHT; each view is kept at each, since the canvases lay out anew at each.
struct Framing {
  /// Of the reference, after the view's name; none for 16:9.
  std::string suffix;
  int width;
};
const std::array FRAMINGS{Framing{"", 640}, Framing{"_4x3", 480}, Framing{"_21x9", 840}};

struct View {
  std::string name;
  std::string scene;
  /// None, or a game of the island that a journey begins.
  std::string journey = {};
  /// None, or the place on the island, in x and z, that the creature walks to, as the benchmark's walks.
  std::optional<Vec2> walk = {};
  /// The saves that the whole game leaves, kept in tests/play/looks/finished, in place of the hand-made village.
  bool isFinished = false;
  Framing framing = FRAMINGS[0];

  std::string FullName() const { return name + framing.suffix; }
  /// One screen's edge, about a tenth of a percent of the pixels.
  int MostChangedPixels() const { return framing.width; }
};

void PrintTo(const View& view, std::ostream* out) { *out << view.FullName(); }

/// The view's reference, in the source tree.
std::filesystem::path Reference(const View& view) {
  return std::filesystem::path(LOOKS_FOLDER) / (view.FullName() + ".png");
}

/// The saves that `journey everything` leaves at the end of the game: making them takes minutes, so they are kept.
/// They are made again as the benchmark's are, after a change to what the game saves (docs/performance.md).
void CopyFinishedSaves() {
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(LOOKS_FOLDER) / "finished")) {
    WriteSave(file.path().filename().string(), SafeFile::Read(file.path()).value());
  }
}

/// All thirty houses built with grown residents and the calendar used up, as the benchmark has its village.
void SeedVillage() {
  std::istringstream skins(
      "Tiger Zebra JungleFlower Giraffe Koala Elephant CactusFluff PinkyHeart FluffyCloudybear Rhino DesertFox Leopard "
      "FluffyFrost CottonCandyfluff FluffyDeer NatureFluffyElf Lynx GoldenSparkle RainbowFairyUnicat UnicatStarlight "
      "Butterfly PrincessFluffycrown FluffyDragonfly AngelBear FireFox Panda SunnyBear DragonFluff CandyFluff "
      "FluffyLightning");
  constexpr std::array HOUSES{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                              16, 17, 18, 19, 20, 21, 22, 23, 24, 37, 38, 39, 40, 41, 42};
  std::vector<std::string> entries;
  std::string skin;
  for (std::size_t i = 0; i < HOUSES.size() && skins >> skin; ++i) {
    entries.push_back(fmt::format(
        R"({{"name": "Plot{}", "houseID": {}, "currentTier": 1, "residentData": {{"status": 4, "skin": "{}"}}}})",
        i + 1, HOUSES[i], skin));
  }
  WriteSave("HomeIslandData_saved.json",
            fmt::format(R"({{"visited": true, "housesData": [{}]}})", fmt::join(entries, ", ")));
  WriteSave("CharacterData_saved.json", R"({"dailyBonusData": {"upcomingIndex": -1, "allDailyBonusTaken": 1}})");
}

/// The pixels that differ by more than a faint change.
int ChangedPixels(const Bitmap& shot, const Bitmap& reference) {
  int changed = 0;
  for (std::size_t i = 0; i < shot.Bytes().size(); i += Bitmap::CHANNELS) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(shot.Bytes()[i + channel] - reference.Bytes()[i + channel]) > FAINTEST_CHANGE) {
        ++changed;
        break;
      }
    }
  }
  return changed;
}

class Looks : public testing::TestWithParam<View> {};

TEST_P(Looks, EachViewLooksAsItsKeptShot) {
  const View& view = GetParam();
  if (view.isFinished) {
    CopyFinishedSaves();
  } else if (view.scene == "Home") {
    SeedVillage();
  }
  Play({.game = {.width = view.framing.width, .height = HEIGHT}, .scene = view.scene}, [&](Player& player) {
    if (view.walk) {
      player.Wait(3);
      WalkTo(player, Vec3(view.walk->x, 0, view.walk->y));
      player.Wait(3);
    } else if (view.journey.empty()) {
      player.Wait(8);
    } else {
      PlayJourney(player, view.journey);
      player.Wait(3);
    }
    const Bitmap shot = Rendering::Screenshot();
    const std::string png = shot.EncodePng();
    if (std::getenv("WUFFET_MAKE_LOOKS")) return SafeFile::WriteOrThrow(Reference(view), png);

    const std::optional<std::string> kept = SafeFile::Read(Reference(view));
    ASSERT_TRUE(kept) << "No reference shot " << Reference(view) << "; make it with WUFFET_MAKE_LOOKS=1";
    const std::optional<Bitmap> reference = Bitmap::Decode(*kept);
    ASSERT_TRUE(reference && reference->Width() == view.framing.width && reference->Height() == HEIGHT);
    const int changed = ChangedPixels(shot, *reference);
    if (changed > view.MostChangedPixels()) {
      const auto seen = std::filesystem::path(::testing::TempDir()) / ("looks-" + view.FullName() + ".png");
      SafeFile::WriteOrThrow(seen, png);
      ADD_FAILURE() << changed << " pixels of " << view.FullName() << " differ from its kept shot; this run's is "
                    << seen.string();
    }
  });
}

/// Every view that the benchmark measures, at each framing.
std::vector<View> EachView() {
  const std::array views{View{"Home", "Home"},
                         View{.name = "HomeFinished", .scene = "Home", .isFinished = true},
                         View{"Jungle", "Jungle"},
                         View{.name = "JungleLog", .scene = "Jungle", .walk = Vec2(-24, -3)},
                         View{"Desert", "Desert"},
                         View{.name = "DesertRocks", .scene = "Desert", .walk = Vec2(-24, 36)},
                         View{"Ice", "Ice"},
                         View{.name = "IceFrost", .scene = "Ice", .walk = Vec2(-78, 44)},
                         View{"Fairytale", "Fairytale"},
                         View{.name = "FairytaleShore", .scene = "Fairytale", .walk = Vec2(96, -20)},
                         View{"Jumper", "Jumper"},
                         View{"Raft", "Raft"},
                         View{"Playhouse", "Playhouse"},
                         View{"JungleSpot", "Jungle", "spot"},
                         View{"JungleJumper", "Jungle", "jumper"},
                         View{"JungleMatching", "Jungle", "matching"},
                         View{"DesertBridge", "Desert", "bridge"},
                         View{"JungleWardrobe", "Jungle", "wardrobe"}};
  std::vector<View> each;
  for (const Framing& framing : FRAMINGS) {
    for (View view : views) {
      view.framing = framing;
      each.push_back(view);
    }
  }
  return each;
}

INSTANTIATE_TEST_SUITE_P(All, Looks, testing::ValuesIn(EachView()),
                         [](const testing::TestParamInfo<View>& info) { return info.param.FullName(); });

}  // namespace
}  // namespace playtest
