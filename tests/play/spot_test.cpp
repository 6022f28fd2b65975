#include <algorithm>
#include <set>
#include <vector>

#include "core/saves/game_data.h"
#include "core/saves/island/island_activity_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "minigames/spot/platforms_distributor.h"
#include "minigames/spot/spot_correct.h"
#include "minigames/spot/spot_correct_backdrop.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_enemy.h"
#include "play.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/spotting.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using minigames::SpotCorrect;
using minigames::SpotCorrectController;

constexpr float THINKING_TIME = 1.5f;

int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

void PlaySpot(const char* playhouse, const std::function<void(Player&, world::Activity&)>& run) {
  Play({.scene = "Playhouses", .usesTestAssets = true}, [&](Player& player) {
    WaitUntilFree(player);
    world::Activity& launcher = *Object::Find(std::string("Main/") + playhouse)->GetComponent<SpotCorrect>();
    BeginSpot(player, launcher);
    run(player, launcher);
  });
}

/// Whether a walker, wherever it stands on the stage, is drawn under the heart row or the pause button: its tap area
/// is its figure's.
bool IsAWalkerUnderTheControls() {
  std::vector<Rect> controls;
  if (const Ref<Object> hearts = FindObject("SafeArea/Hearts")) {
    for (const Object* heart : hearts->Children()) {
      if (const std::optional<Rect> place = ScreenRectOf(*heart)) controls.push_back(*place);
    }
  }
  if (const Ref<Object> pause = FindObject("SpotPause"); pause && IsShown(pause))
    controls.push_back(*ScreenRectOf(*pause));
  for (const Ref<minigames::SpotEnemy>& walker : Scenes::FindComponents<minigames::SpotEnemy>()) {
    const std::optional<Rect> figure = ScreenRectOf(*walker->Owner().FindChild("TapArea"));
    if (figure && std::ranges::any_of(controls, [&](const Rect& control) { return figure->Overlaps(control); })) {
      return true;
    }
  }
  return false;
}

/// Its three floors leave the heart row and the pause button in the corners clear.
TEST(Spot, TappingTheCarriersOfEachLevelWinsAGemALevel) {
  PlaySpot("Dune", [](Player& player, world::Activity& launcher) {
    const int before = Diamonds();
    bool isCovered = false;
    player.OnStepped = [&](auto, double) { isCovered = isCovered || IsAWalkerUnderTheControls(); };
    WinSpot(player);
    EXPECT_FALSE(isCovered);
    EXPECT_TRUE(launcher.IsActivityCompleted());
    EXPECT_EQ(launcher.Data()->completedCount, 1);
    player.WaitUntil("the three gems", [&] { return Diamonds() == before + 3; });
    EXPECT_EQ(player.CountEvents("sound PlayhouseWin"), 1);
    WalkTo(player, {0, 0, -8});
  });
}

/// Its pause button is a finger's width across (200 of the screen's 1536 units), in the corner clear of the hearts.
TEST(Spot, ASlowAndClumsyChildClearsTheFirstLevel) {
  PlaySpot("Palm", [](Player& player, world::Activity&) {
    const std::optional<Rect> pause = ScreenRectOf(*FindObject("SpotPause"));
    ASSERT_TRUE(pause);
    EXPECT_GE(pause->Width(), 200.0f / 1536 * 720);
    EXPECT_FALSE(pause->Overlaps(*ScreenRectOf(*FindObject("SafeArea/Hearts"))));
    ClearSpotLevel(player, {.thinkingTime = 1.5f, .miss = 40});
    EXPECT_EQ(SpotCorrectController::GetInstance()->RoundIndex(), 1);
    EXPECT_EQ(SpotCorrectController::GetInstance()->CurrentLives(), 3);
  });
}

TEST(Spot, ALostGameRestartsAndLeavingPaysWhatWasEarned) {
  PlaySpot("Floe", [](Player& player, world::Activity& launcher) {
    const int before = Diamonds();
    ClearSpotLevel(player);
    for (int lives = 3; lives > 0; --lives) TapWalker(player, {}, false);
    EXPECT_EQ(player.CountEvents("sound PlayhouseLose"), 1);
    Choose(player, "PopupAdToContinue/RestartButton");
    player.WaitUntil("the game to begin again", [] {
      const auto game = SpotCorrectController::GetInstance();
      return game && game->RoundIndex() == 0 && !game->CurrentEnemies().empty() &&
             game->CurrentEnemies().front()->IsWalking();
    });
    // The pause popup covers the button, which stays where it is.
    player.WaitUntilShown("SpotPause");
    player.Tap("SpotPause");
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the playhouse to wait again", [&] { return launcher.IsActivityWaiting(); });
    EXPECT_EQ(launcher.Data()->completedCount, 0);
    player.WaitUntil("the gem", [&] { return Diamonds() == before + 1; });
    EXPECT_FALSE(FindObject("PopupPause"));
    WalkTo(player, {0, 0, -8});
  });
}

TEST(Spot, LeavingBeforeAnyLevelIsClearedPaysNothingAndTheHouseRattlesAgain) {
  PlaySpot("Palm", [](Player& player, world::Activity& launcher) {
    const int before = Diamonds();
    const int rattles = player.CountEvents("sound PlayhouseRattle");
    player.Tap("SpotPause");
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the playhouse to wait again", [&] { return launcher.IsActivityWaiting(); });
    player.Wait(2);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(player.CountEvents("sound PlayhouseRattle"), rattles + 1);
    // The creature still stands in the ring, and the hand points at the house: a tap there opens the game again,
    // where the ground behind the house would have led the creature out of the ring.
    player.Wait(THINKING_TIME);
    player.Tap(PixelOf(*FindObject("Main/Palm/House")));
    player.WaitUntil("the game to open again", [&] { return launcher.IsActivityInProgress(); });
  });
}

TEST(Spot, AContinueAfterTheVideoKeepsTheLevelAndFillsTheHearts) {
  PlaySpot("Candy", [](Player& player, world::Activity&) {
    for (int lives = 3; lives > 0; --lives) TapWalker(player, {}, false);
    Choose(player, "PopupAdToContinue/WatchButton");
    player.WaitUntil("full hearts", [] { return SpotCorrectController::GetInstance()->CurrentLives() == 3; });
    ClearSpotLevel(player);
    EXPECT_EQ(SpotCorrectController::GetInstance()->RoundIndex(), 1);
    // The back key pauses once, however often it is pressed, and staying lets the walkers go on.
    player.PressKey("Escape");
    player.WaitUntilShown("PopupPause/StayButton");
    player.PressKey("Escape");
    player.Wait(1);
    EXPECT_EQ(Object::FindAll("PopupPause").size(), 1u);
    const auto walker = SpotCorrectController::GetInstance()->CurrentEnemies().front();
    const float x = walker->Owner().Position().x;
    player.Wait(1);
    EXPECT_EQ(walker->Owner().Position().x, x);
    Choose(player, "PopupPause/StayButton");
    player.Wait(1);
    EXPECT_NE(walker->Owner().Position().x, x);
    ClearSpotLevel(player);
    EXPECT_EQ(SpotCorrectController::GetInstance()->RoundIndex(), 2);
  });
}

/// A pause while the rescued walkers run off leaves them untappable, so a tap on one costs no heart.
TEST(Spot, ATapOnAWalkerRunningOffCostsNothingAfterAPause) {
  PlaySpot("Dune", [](Player& player, world::Activity&) {
    const auto game = SpotCorrectController::GetInstance();
    while (std::ranges::any_of(game->CurrentEnemies(), [](const auto& walker) { return walker->IsCorrectEnemy(); })) {
      TapWalker(player, {}, true);
    }
    player.WaitUntil("the run-off", [&] { return game->RoundIndex() == 1; });
    player.PressKey("Escape");
    player.WaitUntilShown("PopupPause/StayButton");
    player.Wait(1);
    player.Tap("PopupPause/StayButton");
    player.WaitUntil("the play to go on", [&] { return !game->IsPaused(); });
    const auto walkers = game->CurrentEnemies();
    const auto onStage =
        std::ranges::find_if(walkers, [](const auto& walker) { return std::abs(walker->Owner().Position().x) < 4; });
    ASSERT_NE(onStage, walkers.end());
    player.Tap(PixelOf((*onStage)->Owner().Position() + Vec3(0, 0.95f * (*onStage)->Owner().WorldScale().y, 0)));
    player.Wait(0.5f);
    EXPECT_EQ(game->CurrentLives(), 3);
    EXPECT_EQ(player.CountEvents("sound PlayhouseItemClickWrong"), 0);
  });
}

/// The lose popup keeps the back key: no pause opens over it, and the pause button stays away from a lost game.
TEST(Spot, TheBackKeyOverTheLosePopupPausesNothing) {
  PlaySpot("Palm", [](Player& player, world::Activity&) {
    for (int lives = 3; lives > 0; --lives) TapWalker(player, {}, false);
    player.WaitUntilShown("PopupAdToContinue/WatchButton");
    player.PressKey("Escape");
    player.Wait(1);
    EXPECT_FALSE(FindObject("PopupPause"));
    EXPECT_FALSE(IsShown("SpotPause"));
    Choose(player, "PopupAdToContinue/WatchButton");
    player.WaitUntil("full hearts", [] { return SpotCorrectController::GetInstance()->CurrentLives() == 3; });
    player.WaitUntilShown("SpotPause");
  });
}

/// Where a picture is drawn on the screen: by its own renderer, or by the backdrop for a set piece under a dusk that
/// the backdrop draws in its own pass.
std::optional<Rect> DrawnRectOf(const Renderer& picture) {
  if (picture.IsEnabled()) return ScreenRectOf(picture.Owner());
  const Ref<minigames::SpotCorrectBackdrop> backdrop = Scenes::FindComponent<minigames::SpotCorrectBackdrop>();
  if (!backdrop || !backdrop->DrawsPiece(picture)) return std::nullopt;
  const Bounds bounds = picture.WorldBounds();
  const Vec2 low = PixelOf(bounds.min), high = PixelOf(bounds.max);
  return Rect{glm::min(low, high), glm::max(low, high)};
}

/// Whether anything stands on the floor where the child sees it, between the wings: a picture narrower than half the
/// screen, such as a walker, whose foot is on the floor's board.
bool IsAnythingStandingOn(const minigames::PlatformsDistributor& floors, int floor) {
  constexpr float FOOT_TOLERANCE = 0.3f;
  const float standing = floors.GetStandingPositionY(floor);
  const float below = PixelOf(Vec3(0, standing - FOOT_TOLERANCE, 0)).y;
  const float above = PixelOf(Vec3(0, standing + FOOT_TOLERANCE, 0)).y;
  const float left = ScreenRectOf(*FindObject("Stage/WingLeft"))->max.x;
  const float right = ScreenRectOf(*FindObject("Stage/WingRight"))->min.x;
  return std::ranges::any_of(Scenes::FindComponents<Renderer>(), [&](const Ref<Renderer>& picture) {
    const std::optional<Rect> rect = DrawnRectOf(*picture);
    return rect && IsShown(&picture->Owner()) && rect->Width() < Screen::Size().x / 2 && rect->max.y >= above &&
           rect->max.y <= below && rect->Center().x > std::max(left, 0.0f) &&
           rect->Center().x < std::min(right, Screen::Size().x);
  });
}

class SpotOnEachScreen : public OnEachScreen {};

/// The first level walks on the lowest floor only, and the floors above it wait under a dusk for their lamps; still,
/// at no moment does a floor stand bare.
TEST_P(SpotOnEachScreen, NoFloorStandsBareThroughTheFirstLevel) {
  Play(SceneOnThisScreen("Playhouses"), [](Player& player) {
    WaitUntilFree(player);
    BeginSpot(player, *Object::Find("Main/Palm")->GetComponent<SpotCorrect>());
    const Ref<minigames::PlatformsDistributor> floors = Scenes::FindComponent<minigames::PlatformsDistributor>();
    ASSERT_TRUE(floors);
    ASSERT_EQ(floors->PlatformsCount(), 3);
    std::set<int> bare;
    player.OnStepped = [&](auto, double) {
      for (int floor = 0; floor < floors->PlatformsCount(); ++floor) {
        if (!IsAnythingStandingOn(*floors, floor)) bare.insert(floor);
      }
    };
    player.Wait(10);
    player.OnStepped = nullptr;
    EXPECT_EQ(SpotCorrectController::GetInstance()->RoundIndex(), 0);
    EXPECT_THAT(bare, testing::IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(All, SpotOnEachScreen, EACH_SCREEN, ScreenName);

/// While a floor's dusk stands near its full strength it is drawn in the backdrop's pass, which spares two fifths of a
/// screen a frame, and looks as it did drawn over it; as a floor lights, its dusk fades over the backdrop as before.
/// Shot each quarter of a second through the first floor's lighting and the curtain's opening, folded and then with
/// the backdrop's renderer switched off, which draws the two layers as before.
TEST(Spot, AStillDuskIsDrawnWithTheBackdropAndLooksAsOverIt) {
  Play({.game = {.width = 640, .height = 360}, .scene = "Playhouse"}, [](Player& player) {
    const Ref<minigames::SpotCorrectBackdrop> backdrop = Scenes::FindComponents<minigames::SpotCorrectBackdrop>().at(0);
    bool wasFading = false;
    for (int moment = 1; moment <= 16; ++moment) {
      SCOPED_TRACE(moment);
      player.Wait(0.25f);
      EXPECT_TRUE(backdrop->IsFolded(1) && backdrop->IsFolded(2)) << "the two floors not yet in play";
      wasFading = wasFading || !backdrop->IsFolded(0);
      if (moment < 4) continue;
      // Waiting draws nothing, and a page first drawn goes up at its smallest level, and finer in the frames after.
      const auto shoot = [] {
        for (int frame = 0; frame < Texture::MIP_LEVELS; ++frame) Rendering::DrawFrame();
        return Rendering::Screenshot();
      };
      const Bitmap folded = shoot();
      const double foldedScreens = Rendering::ScreensDrawn();
      backdrop->SetEnabled(false);
      const Bitmap layered = shoot();
      // While the curtains still cover half of the stage, the two layers too leave out what they hide of the dusks.
      EXPECT_LT(foldedScreens, Rendering::ScreensDrawn() - (moment <= 5 ? 0.1 : 0.35));
      backdrop->SetEnabled(true);
      int changed = 0, most = 0;
      for (std::size_t i = 0; i < folded.Bytes().size(); ++i) {
        const int step = std::abs(folded.Bytes()[i] - layered.Bytes()[i]);
        changed += step > 2;
        most = std::max(most, step);
      }
      EXPECT_LE(changed, 20) << "channels more than two steps apart; the most " << most;
    }
    EXPECT_TRUE(wasFading) << "the first floor's dusk fades as the game begins, drawn over the backdrop";
  });
}

/// The gifts after the first, which the climb pays: the playhouse's, then the theatre's.
TEST(Spot, EachIslandsPlayhousesPayTheirGifts) {
  struct Gift {
    const char* island;
    int found;
    const char* playhouse;
    const char* egg;
  };
  const Gift gifts[] = {{"Jungle", 1, "Main/Playhouse", "Koala"},
                        {"Jungle", 2, "Sub1/Theatre", "Elephant"},
                        {"Desert", 1, "Main/Playhouse", "DesertFox"},
                        {"Desert", 2, "Sub1/Theatre", "Leopard"},
                        {"Ice", 1, "Main/Playhouse", "Lynx"},
                        {"Ice", 2, "Sub1/Theatre", "GoldenSparkle"},
                        {"Fairytale", 1, "Sub1/Playhouse", "FluffyDragonfly"},
                        {"Fairytale", 2, "Sub2/Theatre", "AngelBear"}};
  for (const Gift& gift : gifts) {
    SCOPED_TRACE(gift.playhouse);
    std::string found = "0";
    if (gift.found == 2) found += ",1";
    WriteSave(std::string(gift.island) + "_IslandData_saved.json", "{\"foundGiftBoxes\": [" + found + "]}");
    WriteSave("CharacterData_saved.json", "{}");
    Play({.scene = gift.island}, [&](Player& player) {
      WaitUntilFree(player);
      const int carried = core::GameData::GetCarryingItemsData()->totalItems;
      BeginSpot(player, *FindObject(gift.playhouse)->GetComponent<SpotCorrect>());
      WinSpot(player);
      player.WaitUntil("the gift box", [&] { return core::GameData::GetCarryingItemsData()->totalItems > carried; });
    });
    EXPECT_THAT(ReadSave("CharacterData_saved.json"), testing::HasSubstr(gift.egg));
  }
}

}  // namespace
}  // namespace playtest
