/*
 * Plays the home village from saves written beforehand: a test seeds the basket, the houses or the
 * progress as JSON, starts the game, drives the creature by walks and taps, and then checks the
 * saved data, the robots, the plots or what the screen shows. Seeding has to come before Play, so
 * that the run starts from it. Tests of a restart call Kill inside one run and open a second on
 * what the first had saved. Tests of the layout hang their checks on OnStepped, so that a fault
 * that shows only for a moment on the way is caught too.
 */
#include "playtest/journeys/village.h"

#include <algorithm>
#include <set>

#include "core/camera/camera_controller.h"
#include "core/foundation/home_config.h"
#include "core/saves/game_data.h"
#include "core/scene_flow/scene_data_manager.h"
#include "core/wallet/wallet.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/safe_file.h"
#include "engine/ui/ui_rect.h"
#include "home/babies/baby_wuffet.h"
#include "home/food/ui_food_item.h"
#include "home/hatching/hatchbot9000.h"
#include "home/hatching/hatchbot9000_timer_display.h"
#include "home/hatching/popup_speed_up_hatch.h"
#include "home/houses/home.h"
#include "home/houses/home_area.h"
#include "home/houses/home_caretaker.h"
#include "play.h"
#include "playtest/journeys/feeding.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "presentation/hints/hint.h"
#include "presentation/widgets/price_tag.h"
#include "world/character/character.h"
#include "world/character/obstacle_slider.h"
#include "world/character/open_place.h"

namespace playtest {
namespace {

using core::GameData;
using home::HatchbotState;
using enum core::ResidentData::ResidentStatus;

constexpr auto HOME_FILE = "HomeIslandData_saved.json";

/// The calendar is used up, so that it never opens.
void SeedBasket(const std::vector<std::string>& skins) {
  std::string eggs;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    // The index serves as the order and decides the comma: Tiger and Zebra get the order numbers 0
    // and 1, with a comma before Zebra only. No skins give an empty list.
    eggs += fmt::format(R"({}{{"isVisible": true, "orderNumber": {}, "skinName": "{}"}})", i ? "," : "", i, skins[i]);
  }
  // This replaces the whole file, so the basket and the calendar have to be written together.
  WriteSave("CharacterData_saved.json", fmt::format(R"({{"carryingItemsData": {{"totalItems": {}, "eggs": [{}]}},
      "dailyBonusData": {{"upcomingIndex": -1, "allDailyBonusTaken": 1}}}})",
                                                    skins.size(), eggs));
}

/// Its incubation began as the run does.
void SeedIncubation(const std::string& skin) {
  // The egg must not lie in the basket as well, or a robot would have one to fetch.
  SeedBasket({});
  // 300 seconds from 10:00:00 make the egg due at 10:05:00 by the game's clock.
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "housesData": [{{"houseID": {}, "residentData":
      {{"status": 1, "skin": "{}", "hatchDuration": 300, "timestamp": "06/15/2026 10:00:00"}}}}]}})",
                                   core::HomeConfig::GetHouseNumber(skin), skin));
}

auto StatusOf(const std::string& skin) { return GameData::GetResidentData(skin)->Status(); }
int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

void WaitForRobot(Player& player, const std::string& skin, HatchbotState state) {
  // The robot is looked up anew at each poll, and one that does not exist yet just means waiting
  // on. The state has to match exactly, so one that the robot has already left does not count.
  player.WaitUntil("the robot of " + skin, [&] { return RobotOf(skin) && RobotOf(skin)->State() == state; });
}

TEST(Village, TheFirstEggIsFetchedAndHatchedAfterARestart) {
  SeedBasket({"Tiger"});
  Play({.scene = "Home"}, [](Player& player) {
    WaitForRobot(player, "Tiger", HatchbotState::CollectingEgg);
    // The egg is handed over by the creature, so the robot has to be close to it at this moment.
    EXPECT_LT(glm::distance(RobotOf("Tiger")->Owner().Position(), CreaturePosition()), 5);
    WaitForRobot(player, "Tiger", HatchbotState::Incubating);
    EXPECT_EQ(StatusOf("Tiger"), HATCHING);
    WaitUntilFree(player);
    WaitForRobot(player, "Tiger", HatchbotState::IncubationComplete);
    // The run ends here without a regular close, so the next one has only what was saved by now.
    Kill();
  });
  Play({.scene = "Home"}, [](Player& player) {
    EXPECT_TRUE(GameData::WasHomeVisitedBefore());
    // The list holds an entry for each of the 30 houses, not just for the one that got an egg.
    EXPECT_EQ(GameData::GetHomeIslandData().housesData.size(), 30u);
    EXPECT_FALSE(GameData::GetCarryingEggData("Tiger"));
    EXPECT_EQ(StatusOf("Tiger"), WAITING_TO_HATCH);
    HatchEgg(player, "Tiger");
    // The baby and the robot's leaving are awaited together, since the status alone may change
    // while the robot is still there.
    player.WaitUntil("the baby", [] { return StatusOf("Tiger") == BABY && !RobotOf("Tiger"); });
    FeedAndGrow(player, "Tiger");
    EXPECT_EQ(StatusOf("Tiger"), GROWN);
    WaitUntilFree(player);
  });
}

TEST(Village, TheFirstDiamondBuysTheFirstHouseAndAVideoTheSecond) {
  SeedBasket({});
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    // The factor drops the height, which turns the floating diamond's position into a spot on the
    // ground to walk to.
    WalkTo(player, FindObject("@InitialDiamond")->Position() * Vec3(1, 0, 1));
    player.WaitUntil("the diamond", [] { return Diamonds() == 1; });
    player.WaitUntil("the hand", [] { return IsShown("Plot1/Hint"); });
    BuyHouse(player, "Tiger");
    EXPECT_EQ(Diamonds(), 0);
    // One diamond paid for the house exactly, so the refusal must not have sounded. The same count
    // is 1 after the next purchase, which starts from an empty wallet.
    EXPECT_EQ(player.CountEvents("sound NotEnoughDiamonds"), 0);

    BuyHouse(player, "Zebra");
    EXPECT_EQ(player.CountEvents("sound NotEnoughDiamonds"), 1);
    // From 0, the video adds five and the house takes three, which leaves 2.
    EXPECT_EQ(Diamonds(), 5 - 3);
    Kill();
  });
  Play({.scene = "Home"}, [](Player& player) {
    // The loaded scene gets one step to set itself up before its objects are looked for.
    player.Step();
    EXPECT_TRUE(FindObject("Plot1/Building/House"));
    EXPECT_FALSE(FindObject("Plot1/Building/Site"));
    EXPECT_TRUE(PlotOf("Zebra").IsCompleted());
    EXPECT_FALSE(PlotOf("Koala").IsCompleted());
  });
}

/// A newborn's first meal lets the plots take taps again, but a plot still sells only to a creature that stands at it.
TEST(Village, AfterANewbornsFirstMealNoPlotSellsFromAfar) {
  SeedBasket({});
  // The house is already built and its egg is ready, so the test can go straight to the hatching
  // and the meal.
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "housesData": [{{"houseID": {}, "currentTier": 1,
      "residentData": {{"status": {}, "skin": "Tiger", "hatchDuration": 300, "timestamp": "06/15/2026 10:00:00"}}}}]}})",
                                   core::HomeConfig::GetHouseNumber("Tiger"), static_cast<int>(WAITING_TO_HATCH)));
  Play({.scene = "Home"}, [](Player& player) {
    HatchEgg(player, "Tiger");
    FeedAndGrow(player, "Tiger");
    // With this much in the wallet, a plot that refuses to sell cannot be doing so for lack of
    // diamonds.
    core::Wallet::Instance()->AddDiamonds(20);
    player.Wait(1);
    const int before = Diamonds();
    std::vector<Ref<home::Home>> inView;
    for (const Ref<home::Home>& plot : Scenes::FindComponents<home::Home>()) {
      // Only an unbuilt plot on the screen can be tapped and bought by mistake.
      if (!plot->IsCompleted() && IsOnScreen(PixelOf(plot->Owner()))) inView.push_back(plot);
    }
    // With no plot in view, the loop below would pass without having checked one.
    ASSERT_FALSE(inView.empty());
    for (const Ref<home::Home>& plot : inView) EXPECT_FALSE(plot->IsAvailableForUpgrade()) << plot->Owner().name;
    // Before the creature could walk into one of them.
    player.Tap(inView.front()->Owner());
    player.Wait(0.5f);
    EXPECT_FALSE(inView.front()->IsCompleted());
    EXPECT_EQ(Diamonds(), before);
  });
}

TEST(Village, OnlyAPaidVideoEndsAnIncubation) {
  SeedIncubation("PinkyHeart");
  Play({.scene = "Home"}, [](Player& player) {
    WalkToPlot(player, "PinkyHeart");
    const auto resident = GameData::GetResidentData("PinkyHeart");
    // The start is copied now, because a paid video changes the one in the resident's data.
    const DateTime begun = resident->GetTimeStamp();
    player.Tap(RobotOf("PinkyHeart")->Owner());
    player.Wait(1);
    // The second tap comes while the popup is open and must not open another.
    player.Tap(RobotOf("PinkyHeart")->Owner());
    player.Wait(1);
    EXPECT_EQ(Scenes::FindComponents<home::PopupSpeedUpHatch>().size(), 1u);
    player.SetVideoOutcome(platform::VideoOutcome::Skipped);
    player.Tap("@PopupSpeedUpHatchWatchAdBtn");
    player.Wait(8);
    // A skipped video leaves the start as it was, even after eight seconds in which a late reward
    // could have come.
    EXPECT_EQ(resident->GetTimeStamp(), begun);

    player.SetVideoOutcome(platform::VideoOutcome::Paid);
    // The button is tapped again without a new tap on the robot, so the popup has to outlive a
    // skipped video.
    player.Tap("@PopupSpeedUpHatchWatchAdBtn");
    WaitForRobot(player, "PinkyHeart", HatchbotState::IncubationComplete);
    // The paid video moves the start back by 1200 seconds, from 10:00 to 09:40. With a duration of
    // 300 seconds the egg was then due at 09:45, so it is ready at once.
    EXPECT_EQ(begun.SecondsSince(resident->GetTimeStamp()), 1200);
    EXPECT_EQ(resident->Status(), WAITING_TO_HATCH);
    WaitUntilFree(player);
  });
}

TEST(Village, AClockSetBackShowsDaysAndAnEggDeliveredTwiceGetsOneRobot) {
  SeedIncubation("Panda");
  Play({.now = *DateTime::Parse("06/14/2026 09:00:00"), .scene = "Home"}, [](Player& player) {
    player.Step();
    // The clock stands at 09:00 on the 14th and the egg is due at 10:05 on the 15th, which is one
    // day, one hour and five minutes away. After the first step a little less is left, hence 04 in
    // the minutes.
    EXPECT_THAT(RobotOf("Panda")->GetComponentInChildren<WorldText>()->text, testing::StartsWith("1.01:04:"));
    // The robot is already there, so this second delivery of the same skin must not add one.
    home::HomeCaretaker::Instance()->SpawnResident("Panda");
    EXPECT_EQ(Scenes::FindComponents<home::Hatchbot9000>().size(), 1u);
    // 4e8 seconds are more than twelve years, far past the due time, so this also tries a very
    // large jump of the clock.
    player.MoveClock(4e8);
    WaitForRobot(player, "Panda", HatchbotState::IncubationComplete);
  });
}

/// Every house built and its resident grown, with every area of the village open.
void SeedFullVillage() {
  std::string houses;
  for (const auto& row : core::HomeConfig::Assignments) {
    // The stamps lie two weeks before the other seeds' 15th of June, so no incubation of 60
    // seconds is still running.
    houses += fmt::format(R"({}{{"houseID": {}, "currentTier": 1, "residentData": {{"skin": "{}", "status": 4,
        "hatchDuration": 60, "timestamp": "06/01/2026 10:00:00", "feedTS": "06/01/2026 10:00:00"}}}})",
                          houses.empty() ? "" : ",", row.HouseNumber, row.BabyRigSkinName);
  }
  // An empty basket keeps the robots from setting out on a fetch.
  SeedBasket({});
  WriteSave(HOME_FILE, fmt::format(R"({{"visited": true, "housesData": [{}]}})", houses));
  WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true, "homeDesertIceAreaAccessState": 2,
      "homeDesertAreaAccessState": 2, "homeIceAreaAccessState": 2, "homeFairytaleAreaAccessState": 2})");
}

class OnEachScreenOfTheVillage : public testing::TestWithParam<std::pair<int, int>> {};

std::string RobotNearestTheCreature(const std::vector<std::string>& skins) {
  // The result is dereferenced directly, so the list must not be empty, and each skin in it needs
  // a robot.
  return *std::ranges::min_element(skins, {}, [](const std::string& skin) {
    return glm::distance(RobotOf(skin)->Owner().Position(), CreaturePosition());
  });
}

/// The skins of the robots whose hand comes in, in sight or not, while the game plays on for that long.
std::set<std::string> RobotsShowingTheHandWithin(Player& player, float seconds) {
  // A set, since the same hand is met again at each step and should count once.
  std::set<std::string> skins;
  player.OnStepped = [&](auto, double) {
    for (const Ref<home::Hatchbot9000>& robot : Scenes::FindComponents<home::Hatchbot9000>()) {
      const Ref<presentation::Hint> hand = robot->GetComponentInChildren<presentation::Hint>();
      // The hand is scaled in and out, so its object exists even while it cannot be seen. A scale
      // near zero counts as hidden.
      if (hand && hand->Owner().WorldScale().x > 0.01f) skins.insert(robot->Resident().skin);
    }
  };
  player.Wait(seconds);
  // The hook refers to the local set, so it has to be removed before this function returns.
  player.OnStepped = nullptr;
  return skins;
}

/// Each robot whose egg is ready shows its own hand, a few seconds after the egg is, on every screen, and keeps it till
/// its doors open, also while another robot's egg hatches and its baby grows.
TEST_P(OnEachScreenOfTheVillage, EveryRobotWhoseEggIsReadyShowsTheHandTillItsDoorsOpen) {
  std::vector<std::string> skins{"Zebra", "JungleFlower", "FireFox"};
  SeedBasket(skins);
  WriteSave(HOME_FILE, R"({"visited": true})");
  PlayOptions options{.scene = "Home"};
  std::tie(options.game.width, options.game.height) = GetParam();
  Play(options, [&](Player& player) {
    for (const std::string& skin : skins) WaitForRobot(player, skin, HatchbotState::Incubating);
    EXPECT_EQ(GameData::GetCarryingItemsData()->totalItems, 0);
    WaitUntilFree(player);

    int longest = 0;
    for (const std::string& skin : skins) longest = std::max(longest, RobotOf(skin)->Resident().SecondsRemaining());
    // The slowest egg sets the jump: with 60, 300 and 3000 seconds left the clock moves by 3001,
    // and the others are ready as well.
    player.MoveClock(longest + 1);
    for (const std::string& skin : skins) WaitForRobot(player, skin, HatchbotState::IncubationComplete);
    constexpr float HAND_WAIT = 2.5f;
    // The two sets must be equal, so a missing hand fails as much as one too many. The watch lasts
    // 3.5 seconds, one more than the hand's delay.
    EXPECT_EQ(RobotsShowingTheHandWithin(player, HAND_WAIT + 1), std::set(skins.begin(), skins.end()));

    const std::string first = RobotNearestTheCreature(skins);
    HatchEgg(player, first);
    // From here on the expected set is the two other robots, so a hand that stays on the opened
    // one fails the test too.
    std::erase(skins, first);
    EXPECT_EQ(RobotsShowingTheHandWithin(player, HAND_WAIT + 2), std::set(skins.begin(), skins.end()));
    FeedAndGrow(player, first);
    // The two must show their hands still, or again, once the first one's baby has been fed and
    // grown.
    EXPECT_EQ(RobotsShowingTheHandWithin(player, HAND_WAIT + 2), std::set(skins.begin(), skins.end()));
  });
}

/// The first price or countdown that shows cut by an edge of the screen, or none.
std::string CutSign() {
  const Rect screen{Vec2(0), Screen::Size()};
  const auto isCut = [&](Ref<Object> sign) {
    // A sign without the named child, or a child without a sprite, is passed over as not cut.
    const Ref<Sprite> picture = sign ? sign->GetComponent<Sprite>() : nullptr;
    if (!picture || !IsShown(sign)) return false;
    const std::optional<Rect> rect = Camera::Main()->BoundsOnScreen(picture->WorldBounds());
    constexpr float SLACK = 1;
    // A cut sign lies partly inside the screen and reaches out of it by more than a pixel. On a
    // screen 1280 wide, a sign from x -5 to 40 is cut, one from -0.5 to 40 counts as whole, and
    // one from -60 to -5 is out of sight altogether and does not count.
    return rect && rect->Overlaps({screen.min + SLACK, screen.max - SLACK}) &&
           (rect->min.x < -SLACK || rect->min.y < -SLACK || rect->max.x > screen.max.x + SLACK ||
            rect->max.y > screen.max.y + SLACK);
  };
  for (const Ref<presentation::PriceTag>& tag : Scenes::FindComponents<presentation::PriceTag>()) {
    if (isCut(tag->Owner().FindChild("Face"))) return tag->Owner().Path();
  }
  for (const Ref<home::Hatchbot9000TimerDisplay>& timer : Scenes::FindComponents<home::Hatchbot9000TimerDisplay>()) {
    if (isCut(timer->Owner().FindChild("Plate"))) return timer->Owner().Path();
  }
  return "";
}

/// The first price or countdown that shows under a bar or a button of the HUD, or none.
std::string SignUnderTheHud() {
  std::vector<Rect> hud;
  for (const char* bar : {"DiamondBar", "KeyBar", "HomeButton", "BoardButton"}) {
    const Ref<Object> shown = FindObject(bar);
    // Only what shows right now is gathered, so a price where a hidden bar would be is not
    // reported.
    if (const std::optional<Rect> rect = IsShown(shown) ? ScreenRectOf(*shown) : std::nullopt) hud.push_back(*rect);
  }
  for (const Ref<home::UIFoodItem>& food : Scenes::FindComponents<home::UIFoodItem>()) {
    if (const std::optional<Rect> rect = IsShown(food->Owner()) ? ScreenRectOf(food->Owner()) : std::nullopt) {
      hud.push_back(*rect);
    }
  }
  const auto isUnder = [&](Ref<Object> sign) {
    const std::optional<Rect> rect = IsShown(sign) ? ScreenRectOf(*sign) : std::nullopt;
    // Touching a single one of the gathered rectangles is enough, however small the overlap.
    return rect && std::ranges::any_of(hud, [&](const Rect& bar) { return rect->Overlaps(bar); });
  };
  for (const Ref<presentation::PriceTag>& tag : Scenes::FindComponents<presentation::PriceTag>()) {
    if (isUnder(tag->Owner().FindChild("Face"))) return tag->Owner().Path();
  }
  for (const Ref<home::Hatchbot9000TimerDisplay>& timer : Scenes::FindComponents<home::Hatchbot9000TimerDisplay>()) {
    if (isUnder(timer->Owner().FindChild("Plate"))) return timer->Owner().Path();
  }
  return "";
}

/// The first house or building site that stands up behind the food bar, into the screen, or none. The sliver of one
/// that lies below the screen's edge, where the bar's feet stand, does not count.
std::string HouseUnderTheBar() {
  std::vector<Rect> bar;
  for (const Ref<home::UIFoodItem>& food : Scenes::FindComponents<home::UIFoodItem>()) {
    // With the food hidden the list stays empty, and then no building can be reported.
    if (!IsShown(food->Owner())) continue;
    if (const std::optional<Rect> place = ScreenRectOf(food->Owner())) bar.push_back(*place);
  }
  for (const Ref<home::Home>& home : Scenes::FindComponents<home::Home>()) {
    for (const char* building : {"Building/House", "Building/Site"}) {
      const Ref<Object> shown = home->Owner().FindChild(building);
      const std::optional<Rect> rect = shown && IsShown(shown) ? ScreenRectOf(*shown) : std::nullopt;
      // An overlap alone is not enough: the building must also begin before the middle of the
      // food's place. For a place from y 600 to 700, a building with its min.y at 500 counts,
      // while one that begins at 680 does not, although it overlaps.
      if (rect && std::ranges::any_of(bar, [&](const Rect& place) {
            return rect->Overlaps(place) && rect->min.y < place.Center().y;
          })) {
        return shown->Path();
      }
    }
  }
  return "";
}

TEST_P(OnEachScreenOfTheVillage, NoEdgeOfACloseUpOrBarCutsAPriceOrACountdownAndTheFoodBarCoversNoHouse) {
  // The first house built, one egg ready beside it, the next counting down, and every other plot for sale.
  SeedBasket({});
  // House 2 began two weeks earlier with 60 seconds to go, so its egg is ready from the start.
  // House 3 needs 3000 seconds from 10:00 and so counts down until 10:50, longer than this journey
  // is meant to last.
  WriteSave(HOME_FILE, R"({"visited": true, "housesData": [
      {"houseID": 1, "currentTier": 1, "residentData": {"skin": "Tiger", "status": 4, "hatchDuration": 8,
       "timestamp": "06/01/2026 10:00:00", "feedTS": "06/15/2026 10:00:00"}},
      {"houseID": 2, "residentData": {"skin": "Zebra", "status": 1, "hatchDuration": 60, "timestamp": "06/01/2026 10:00:00"}},
      {"houseID": 3, "residentData": {"skin": "JungleFlower", "status": 1, "hatchDuration": 3000,
       "timestamp": "06/15/2026 10:00:00"}}]})");
  PlayOptions options{.scene = "Home"};
  std::tie(options.game.width, options.game.height) = GetParam();
  Play(options, [](Player& player) {
    // Each string keeps the path of the first sign or building found and is not searched for
    // again, so a failure names where the trouble began.
    std::string cut, under, covered;
    float closeFor = 0;
    player.OnStepped = [&](auto, double) {
      // While the screen is covered nothing is judged, and the time of the close-up stands still
      // as well.
      if (IsScreenCovered()) return;
      if (cut.empty()) cut = CutSign();
      if (under.empty()) under = SignUnderTheHud();
      // Once a close-up has settled.
      closeFor = core::CameraController::Instance()->IsFocusingOnTarget() ? closeFor + Time::Delta() : 0;
      // The time falls back to zero whenever the focus ends, so only 1.5 seconds of one unbroken
      // close-up let the check run. The camera's move towards it is thereby left out.
      if (covered.empty() && closeFor > 1.5f) covered = HouseUnderTheBar();
    };
    WaitUntilFree(player);
    HatchEgg(player, "Zebra");
    FeedAndGrow(player, "Zebra");
    // Walking towards the next robot from in front, so that it passes under the top bars.
    const Vec3 robot = RobotOf("JungleFlower")->Owner().Position();
    const Vec3 forward = Camera::Main()->Owner().Forward();
    // The camera looks down, so its direction is laid flat and brought back to length 1. The
    // distances below are then true distances along the ground.
    const Vec3 towards = Normalized(Vec3(forward.x, 0, forward.z));
    for (const float before : {16.f, 12.f, 9.f, 6.f}) {
      // Subtracting moves the spot from the robot towards the camera, and the shrinking distance
      // leads the creature up to it in four stages.
      WalkTo(player, robot - towards * before, {.within = 1.5f});
      player.Wait(1);
    }
    EXPECT_EQ(cut, "");
    EXPECT_EQ(under, "");
    EXPECT_EQ(covered, "");
  });
}

TEST(Village, AFullVillageStandingStillWritesNothing) {
  SeedFullVillage();
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_EQ(Scenes::FindComponents<home::BabyWuffet>().size(), 30u);
    WalkTo(player, {35, 0, -25});
    // Whatever the walk still has to save gets these five seconds, so that it is not blamed on
    // standing still.
    player.Wait(5);
    SafeFile::Watch([](const std::filesystem::path& file, SafeFile::Step step) {
      // Opening a file is reported already, so a write that would not change the content fails as
      // well.
      if (step == SafeFile::Step::Opened) ADD_FAILURE() << file.filename();
    });
    player.Wait(30);
    // The empty watcher takes the place of the failing one, so that writes made as the run ends do
    // not count.
    SafeFile::Watch([](const std::filesystem::path&, SafeFile::Step) {});
  });
}

TEST(Village, ACreatureBesideOrBehindAHouseIsDrawnOverIt) {
  SeedFullVillage();
  Play({.scene = "Home"}, [](Player& player) {
    WaitUntilFree(player);
    // Behind the zebra's house, at its side, and behind the koala's from the road.
    for (const Vec3 spot : {Vec3(37, 0, -10.5), Vec3(40, 0, -15), Vec3(31, 0, -31)}) {
      WalkTo(player, spot);
      player.Wait(1);
      EXPECT_FALSE(world::OpenPlace::IsHidden(*world::Character::Instance())) << spot.x << ", " << spot.z;
    }
    // Close behind each of the orchard's trees, on the way between the quarters.
    const Ref<Scatter> orchard = Object::Find("Orchard")->GetComponent<Scatter>();
    const Vec3 away = Normalized(Vec3(Camera::Main()->Owner().Forward().x, 0, Camera::Main()->Owner().Forward().z));
    int behind = 0;
    for (const auto& tree : orchard->Items()) {
      // The direction points away from the camera, so the spot is 1.8 beyond the trunk, where the
      // tree could hide the creature.
      const Vec3 spot = tree.position + away * 1.8f;
      WalkTo(player, spot, {.within = 0.5f});
      player.Wait(1);
      EXPECT_FALSE(world::OpenPlace::IsHidden(*world::Character::Instance())) << spot.x << ", " << spot.z;
      ++behind;
    }
    // An orchard without trees would skip the loop and pass, so at least one visit is demanded.
    EXPECT_GT(behind, 0);
  });
}

/// Its box is 3.8 wide.
constexpr float ROBOT_RADIUS = 1.2f;

std::vector<std::string> SolidsAround(const Object& robot) {
  std::vector<std::string> solids;
  // The radius of 1.2 is less than half of the box's 3.8, so the robot's sides may brush past
  // something by up to 0.7. Water and triggers do not count as solid.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(
           robot.Position(), ROBOT_RADIUS, {.layers = ~LayerMask::Of({"Sea"}), .hitsTriggers = false})) {
    // The creature itself may stand in the robot's way without failing the drive.
    if (world::ObstacleSlider::IsObstacle(*collider, robot) && !collider->GetComponent<world::Character>()) {
      solids.push_back(collider->Owner().name);
    }
  }
  return solids;
}

/// Fails wherever one of the robots, on its way with the egg, stands in something solid.
void DriveToTheDocks(Player& player, const std::vector<std::string>& skins) {
  player.WaitUntil("the docks", [&]() -> bool {
    // Starts as true and is lost to any robot that is missing or still on its way, so the wait
    // ends in the one step where the whole list is home.
    bool isEveryoneHome = true;
    for (const std::string& skin : skins) {
      const auto robot = RobotOf(skin);
      // An egg can become ready while the others are still driving, so the later state counts as
      // arrived too.
      if (!robot ||
          (robot->State() != HatchbotState::Incubating && robot->State() != HatchbotState::IncubationComplete)) {
        isEveryoneHome = false;
      }
      if (!robot) continue;
      const Vec3 at = robot->Owner().Position();
      const auto solids = SolidsAround(robot->Owner());
      EXPECT_THAT(solids, testing::IsEmpty()) << skin << " at " << at.x << ", " << at.z;
      // Ends the wait at the first collision, which would otherwise be reported again at each step
      // that the robot stays there.
      if (!solids.empty()) return true;
    }
    return isEveryoneHome;
  });
}

TEST(Village, ADailyEggBroughtHomeIsTakenAtTheJettyAndDrivenRoundTheScenery) {
  for (const char* island : {"Jungle", "Desert", "Ice", "Fairytale"}) {
    SCOPED_TRACE(island);
    SeedBasket({"Panda"});
    WriteSave(HOME_FILE, R"({"visited": true})");
    Play({.scene = "Intro"}, [&](Player& player) {
      // The run begins in another scene so that the island can be set before Home loads, as if the
      // creature had just sailed in from there.
      core::SceneDataManager::lastTargetSceneName = island;
      Scenes::Load("Home");
      player.WaitUntil("the robot", [] { return static_cast<bool>(RobotOf("Panda")); });
      const Object& robot = RobotOf("Panda")->Owner();
      const auto spot = FindObject(fmt::format("Exits/To{}/RobotPoint", island));
      // The tolerance is tight because the robot is checked as soon as it exists, before it has
      // driven off.
      EXPECT_LT(glm::distance(robot.Position(), spot->Position()), 0.01f);
      DriveToTheDocks(player, {"Panda"});
      EXPECT_LT(glm::distance(robot.Position(), FindObject("Plot38/Dock")->Position()), 0.5f);
      // The egg now belongs to the house, so it must have left the basket.
      EXPECT_FALSE(GameData::GetCarryingEggData("Panda"));
      WaitUntilFree(player);
    });
  }
}

TEST(Village, EveryRobotFetchesRoundTheScenery) {
  std::vector<std::string> skins;
  for (const auto& row : core::HomeConfig::Assignments) {
    if (row.HouseNumber <= 24) skins.emplace_back(row.BabyRigSkinName);
  }
  for (std::size_t first = 0; first < skins.size(); first += 3) {
    // The slice takes three skins without a look at the end, so their number has to be a multiple
    // of three. With 24 skins there are eight runs.
    const std::vector<std::string> three(skins.begin() + first, skins.begin() + first + 3);
    SCOPED_TRACE(three.front());
    SeedBasket(three);
    WriteSave(HOME_FILE, R"({"visited": true})");
    Play({.scene = "Home"}, [&](Player& player) {
      player.WaitUntil("the robots", [&] { return static_cast<bool>(RobotOf(three.back())); });
      // The three drive at the same time, so each also has to keep clear of the others wherever
      // they count as obstacles.
      DriveToTheDocks(player, three);
      for (const std::string& skin : three) {
        EXPECT_LT(glm::distance(RobotOf(skin)->Owner().Position(), PlotOf(skin).Owner().FindChild("Dock")->Position()),
                  0.5f);
      }
    });
  }
}

/// A fetch writes the resident, the basket, and the resident again.
class KilledFetch : public testing::TestWithParam<int> {};

TEST_P(KilledFetch, LeavesOneRobotAndAnEmptyBasket) {
  SeedBasket({"Zebra"});
  WriteSave(HOME_FILE, R"({"visited": true})");
  Play({.scene = "Home"}, [](Player& player) {
    WaitForRobot(player, "Zebra", HatchbotState::PoweringUp);
    // The counter lives inside the watcher, hence mutable. Renaming is the step that puts the new
    // file in place, so the kill comes just after a finished write and not in the middle of one.
    SafeFile::Watch([writes = 0](const std::filesystem::path&, SafeFile::Step step) mutable {
      if (step == SafeFile::Step::Renamed && ++writes == GetParam()) Kill();
    });
    player.Wait(10);
    // Reached only if the kill never came, which would leave the restart below without anything to
    // prove.
    ADD_FAILURE() << "the fetch made fewer writes";
  });
  Play({.scene = "Home"}, [](Player& player) {
    WaitForRobot(player, "Zebra", HatchbotState::IncubationComplete);
    // A robot for the house and another for the same egg in the basket would make two.
    EXPECT_EQ(Scenes::FindComponents<home::Hatchbot9000>().size(), 1u);
    EXPECT_FALSE(GameData::GetCarryingEggData("Zebra"));
    WaitUntilFree(player);
  });
}

// After the first write the egg is in both the house and the basket, after the second only in the
// house, and after the third the fetch is fully saved.
INSTANTIATE_TEST_SUITE_P(AfterWrite, KilledFetch, testing::Values(1, 2, 3));

/// Takes the creature from whatever stage it is at to a grown baby.
void Raise(Player& player, const std::string& skin) {
  WaitUntilFree(player);
  // The statuses are compared by their order: anything before BABY is still an egg. A baby from an
  // earlier run needs no hatching, but the creature has to walk to it before it can feed it.
  if (StatusOf(skin) < BABY) {
    HatchEgg(player, skin);
  } else {
    WalkToPlot(player, skin);
  }
  // The status is read again here, because the hatching above has changed it.
  if (StatusOf(skin) != GROWN) FeedAndGrow(player, skin);
}

class KilledHatching : public testing::TestWithParam<int> {};

TEST_P(KilledHatching, StrandsNothingWithTheClockYearsAheadAndThenSetBack) {
  SeedIncubation("Zebra");
  Play({.now = *DateTime::Parse("06/15/2099 10:00:00"), .scene = "Home"}, [](Player& player) {
    SafeFile::Watch([writes = 0](const std::filesystem::path& file, SafeFile::Step step) mutable {
      // Other files are written in between, and only those of the village move the count on. If
      // there are fewer than the parameter asks for, the run simply goes through to the grown
      // baby.
      if (step == SafeFile::Step::Renamed && file.filename() == HOME_FILE && ++writes == GetParam()) Kill();
    });
    Raise(player, "Zebra");
  });
  // Whatever the first run stamped in 2099 now lies 74 years ahead, and the seeded start of 2026
  // is in the future as well.
  Play({.now = *DateTime::Parse("06/15/2025 10:00:00"), .scene = "Home"}, [](Player& player) {
    Raise(player, "Zebra");
    EXPECT_EQ(StatusOf("Zebra"), GROWN);
    // A short last walk shows that the creature is free to move and not held by an unfinished
    // scene.
    WalkTo(player, CreaturePosition() + Vec3(3, 0, 0), {.within = 2});
  });
}

// The end of the range is excluded, so the kills come after writes 1 to 6.
INSTANTIATE_TEST_SUITE_P(AfterWrite, KilledHatching, testing::Range(1, 7));

/// The top of the food bar, in pixels from the bottom of the screen.
float FoodBarTop() {
  // Stays 0 if no food has a place on the screen, which the caller has to rule out.
  float top = 0;
  for (const Ref<home::UIFoodItem>& food : Scenes::FindComponents<home::UIFoodItem>()) {
    // The place around the food is measured, not the food's own picture, since it is the parent
    // that makes up the bar.
    const Ref<UiRect> place = food->Owner().Parent()->GetComponent<UiRect>();
    if (const auto rect = place ? place->ScreenRect() : std::nullopt) top = std::max(top, rect->max.y);
  }
  return top;
}

class FoodBar : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FoodBar, LeavesEveryResidentOfTheQuarterAndTheCreatureInSightFromEitherRow) {
  SeedFullVillage();
  PlayOptions options{.scene = "Home"};
  std::tie(options.game.width, options.game.height) = GetParam();
  Play(options, [](Player& player) {
    WaitUntilFree(player);
    // Before the top row and the bottom row of each quarter, and behind the Jungle's top row, from where the yards of
    // its bottom row lie far down the view.
    for (const Vec3 spot : {Vec3(40, 0, -20), Vec3(40, 0, -41), Vec3(-35, 0, -20), Vec3(-35, 0, 31), Vec3(30, 0, 31),
                            Vec3(30, 0, 10), Vec3(12, 0, -2), Vec3(25, 0, -2), Vec3(40, 0, -2), Vec3(57, 0, -2)}) {
      WalkTo(player, spot);
      // The camera follows the creature, so it gets time to settle before positions on the screen
      // are compared.
      player.Wait(3);
      const Ref<Camera> camera = Camera::Main();
      const float barTop = FoodBarTop();
      // With a bar height of 0 the comparisons below would pass for almost anything.
      ASSERT_GT(barTop, 0) << spot.x << ", " << spot.z;
      const Vec3 creature = camera->WorldToScreen(CreaturePosition());
      EXPECT_GT(creature.y, barTop) << spot.x << ", " << spot.z;
      // Its head stays below the strip at the top.
      EXPECT_LT(camera->WorldToScreen(CreaturePosition() + Vec3(0, 4, 0)).y, Screen::Size().y * 0.9f)
          << spot.x << ", " << spot.z;
      const core::HomeType area = home::HomeCaretaker::Instance()->CurrentType();
      for (const Ref<home::HomeArea>& quarter : Scenes::FindComponents<home::HomeArea>()) {
        // Residents of other quarters may well be behind the bar or off the screen, so only the
        // quarter the creature is in is judged.
        if (quarter->type != area) continue;
        const Bounds bounds = quarter->GetComponent<Collider>()->WorldBounds();
        for (const Ref<home::BabyWuffet>& baby : Scenes::FindComponents<home::BabyWuffet>()) {
          const Vec3 at = baby->Owner().Position();
          // A baby has no link to its quarter here, so the quarter's collider decides by position
          // which ones belong to it.
          if (!bounds.Contains(at)) continue;
          EXPECT_GT(camera->WorldToScreen(at).y, barTop) << "the resident at " << at.x << ", " << at.z;
        }
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(All, FoodBar, EACH_SCREEN, ScreenName);
INSTANTIATE_TEST_SUITE_P(All, OnEachScreenOfTheVillage, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
