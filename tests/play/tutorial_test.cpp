#include "playtest/journeys/tutorial.h"

#include "core/saves/game_data.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/wallet/wallet.h"
#include "engine/audio/sound_listener.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/houses/home_caretaker.h"
#include "play.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "presentation/hints/ui_hint.h"
#include "presentation/hud/ui.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_dock.h"
#include "tutorial/tutorial_house.h"
#include "tutorial/tutorial_reward.h"
#include "tutorial/tutorial_sail_away.h"
#include "world/character/character.h"

namespace playtest {
namespace {

using core::GameData;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto PROGRESS_FILE = "AchievementData_saved.json";
constexpr auto CHARACTER_FILE = "CharacterData_saved.json";

/// The steps of the first run as they pass, kept in a save of the test's own so that they outlive the run's process.
void RecordTheFunnel() {
  core::TutorialFunnel::OnTracked.Add(
      [](std::string_view step) { WriteSave("funnel.txt", ReadSave("funnel.txt") + std::string(step) + "\n"); });
}

std::vector<std::string> Funnel() {
  std::vector<std::string> steps;
  std::istringstream lines(ReadSave("funnel.txt"));
  for (std::string line; std::getline(lines, line);) steps.push_back(line);
  return steps;
}

int Count(const std::string& text, std::string_view what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

/// What the boat saved, as Home opens and before its first visit takes the egg out of the basket.
void WatchTheLanding() {
  Scenes::OnLoaded.Add([](Scene& scene, LoadMode) {
    if (scene.Name() != "Home") return;
    const core::Wallet& wallet = *core::Wallet::Instance();
    WriteSave("boat.json", ReadSave(CHARACTER_FILE));
    WriteSave("landing.txt",
              fmt::format("done {} diamonds {} keys {} tigers {} calendar {}", GameData::IsTutorialCompleted(),
                          wallet.DiamondBalance(), wallet.KeyBalance(), Count(ReadSave(CHARACTER_FILE), "\"Tiger\""),
                          GameData::GetDailyBonusData()->UpcomingIndex()));
  });
}

/// Done, the house and the boat paid, one tiger's egg carried home, and the first day of the calendar taken.
void ExpectTheLanding() { EXPECT_EQ(ReadSave("landing.txt"), "done true diamonds 0 keys 0 tigers 1 calendar 1"); }

/// What the calendar, the sounds and the pickups' flight rely on, and what would keep the calendar from starting the
/// run or lead its back key out of it.
void ExpectTheIslandsCast() {
  EXPECT_FALSE(Scenes::FindComponent<world::Character>());
  EXPECT_FALSE(Scenes::FindComponent<home::HomeCaretaker>());
  EXPECT_FALSE(Scenes::FindComponent<presentation::UIButtonsController>());
  const auto creature = Scenes::FindComponent<tutorial::TutorialCharacter>();
  ASSERT_TRUE(creature);
  EXPECT_TRUE(creature->GetComponentInChildren<SoundListener>()) << "sounds are heard where the creature is";
  EXPECT_EQ(Scenes::FindComponent<presentation::UI>()->GetComponent<Canvas>()->camera,
            tutorial::TutorialCamera::Instance()->GetComponent<Camera>());
}

TEST(FirstRun, FromPlayToHomeByFingerWithTheTigersEgg) {
  Play([](Player& player) {
    RecordTheFunnel();
    WatchTheLanding();
    StartPlaying(player);
    ExpectTheIslandsCast();
    player.PressKey("Escape");
    player.Step();
    EXPECT_EQ(player.CountEvents("platform 16 \"\""), 1) << "the back key asks whether to quit";
    player.WaitUntilShown("NoButton");
    player.Tap("NoButton");
    PlayTheTutorial(player);
    EXPECT_EQ(player.CountEvents("log exception"), 0);
  });
  ExpectTheLanding();
  EXPECT_THAT(Funnel(), ElementsAre("1_ClickedPlay", "2_IntroOver", "3_EggHatched", "4_BabyFed", "5_BabyGrown",
                                    "6_DiamondFound", "7_MonsteraWatered", "8_PlantDiamondFound", "9_FlowersMatched",
                                    "10_FlowersDiamondFound", "11_RacoonDefeated", "12_EggFreed", "13_EggDiamondFound",
                                    "14_TutorialRocksDestroyed", "15_TutorialHouseUpgraded", "16_KeyFound",
                                    "17_BoatUnlocked", "18_BoardedShip", "19_FirstHomeVisit"));
  EXPECT_THAT(ReadSave(PROGRESS_FILE), HasSubstr(R"("tutorialCompleted":true)"));
  Play([](Player& player) {
    StartPlaying(player);
    EXPECT_EQ(Scenes::Active().Name(), "Home") << "Play leads past the first run once it is done";
  });
}

struct Screen {
  const char* name;
  const char* size;
  std::uint64_t seed;
};

class FirstRunOn : public testing::TestWithParam<Screen> {};

TEST_P(FirstRunOn, EveryHandPointsAtSomethingInView) {
  PlayOptions options;
  ASSERT_TRUE(options.game.TrySetSize(GetParam().size));
  options.game.seed = GetParam().seed;
  Play(options, [](Player& player) {
    int hands = 0;
    // On its way to the diamond that the plant pays, the creature never goes behind the grown plant.
    int hiddenSteps = 0;
    player.OnStepped = [&](auto, double) {
      const Ref<Object> step = FindObject("SecondDiamond");
      if (!step || !tutorial::TutorialActivities::Instance() ||
          tutorial::TutorialActivities::Instance()->CurrentActivity() !=
              step->GetComponent<tutorial::TutorialActivity>())
        return;
      const Ref<Object> plant = FindObject("Watering/Plant/Figure");
      const Ref<tutorial::TutorialCharacter> creature = Scenes::FindComponent<tutorial::TutorialCharacter>();
      const std::optional<Rect> leaves = plant ? ScreenRectOf(*plant) : std::nullopt;
      if (!leaves || !creature) return;
      const Vec3 at = creature->Owner().Position();
      if (at.z > plant->Position().z && leaves->Contains(PixelOf(at + Vec3(0, 1.5f, 0)))) ++hiddenSteps;
    };
    // The journey fails on a hand that points off the screen.
    WatchTheLanding();
    PlayTheTutorial(player, [&](const presentation::UIHint&) { return ++hands > 0; });
    player.OnStepped = nullptr;
    EXPECT_GE(hands, 20);
    EXPECT_EQ(hiddenSteps, 0);
  });
  ExpectTheLanding();
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstRunOn,
                         testing::Values(Screen{"Tablet", "1024x768", 1}, Screen{"Wide", "1680x720", 1},
                                         Screen{"Seed2", "1280x720", 2}, Screen{"Seed3", "1024x768", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A burst of random play while the run waits on a step, which the run survives.
class FirstRunAfterAMonkey : public testing::TestWithParam<int> {};

TEST_P(FirstRunAfterAMonkey, StillEndsAtHome) {
  Play([](Player& player) {
    int hands = 0;
    PlayTheTutorial(player, [&](const presentation::UIHint&) { return hands++ < GetParam(); });
    Monkey(player).Play(80);
    WatchTheLanding();
    PlayTheTutorial(player);
  });
  ExpectTheLanding();
}

INSTANTIATE_TEST_SUITE_P(AtStep, FirstRunAfterAMonkey, testing::Values(0, 2, 4, 7, 10, 12, 14, 16, 18, 20));

TEST(FirstRun, TheRocksCloseTheWayEastUntilTheyAreBlasted) {
  Play([](Player& player) {
    PlayTheTutorial(player, [](const presentation::UIHint& hint) {
      return !hint.Target() || !hint.Target()->Path().ends_with("Rocks/Area");
    });
    const auto creature = Scenes::FindComponent<tutorial::TutorialCharacter>();
    const Vec3 house = Scenes::FindComponent<tutorial::TutorialHouse>()->Owner().Position();
    player.Tap(PixelOf(house + Vec3(-4, 0, -4)));
    player.Wait(8);
    EXPECT_GT(creature->Position().x, 19) << "it went up to them";
    EXPECT_LT(creature->Position().x, 23) << "held on the west side of the rocks";
    PlayTheTutorial(player);
  });
}

TEST(FirstRun, ATapOnTheChainsKeepsTheHandOnThePrice) {
  Play([](Player& player) {
    PlayTheTutorial(player, [](const presentation::UIHint& hint) {
      return !hint.Target() || !hint.Target()->Path().ends_with("Chains/Price");
    });
    const Ref<Object> chains = Object::Find("Dock/Chains");
    ASSERT_TRUE(chains);
    // The child taps the padlock's post rather than the price above it, and again once the hand has moved.
    player.Tap(PixelOf(chains->Position() + Vec3(1.8f, 0.5f, 0)));
    player.Wait(5);
    player.Tap(PixelOf(chains->Position() + Vec3(1.8f, 0.5f, 0)));
    player.WaitUntil("the hand to point again", [] {
      const Ref<tutorial::TutorialDock> dock = Scenes::FindComponent<tutorial::TutorialDock>();
      return dock->Hint() && dock->Hint()->State() == presentation::UIHintState::TAP;
    });
    EXPECT_TRUE(Scenes::FindComponent<tutorial::TutorialDock>()->Hint()->Target()->Path().ends_with("Chains/Price"))
        << "the hand stays on what opens the boat";
    WatchTheLanding();
    PlayTheTutorial(player);
  });
  ExpectTheLanding();
}

TEST(FirstRun, LeftAfterTheHouseSavesNothingAndStartsAgainAtTheCalendar) {
  Play([](Player& player) {
    // The next hand after the house is up points at the key. On the way the child taps the diamonds' pictures, above
    // where the hand shows.
    PlayTheTutorial(player, [&](const presentation::UIHint& hint) {
      if (hint.Target() && hint.Target()->GetComponent<tutorial::TutorialReward>()) {
        player.Tap(PixelOf(hint.Target()->Position() + Vec3(0, 1.9f, 0)));
        player.WaitUntilGone(hint.Target()->Path());
      }
      const Ref<Object> built = FindObject("Built");
      return !built || !built->IsActive();
    });
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
  });
  EXPECT_EQ(ReadSave(PROGRESS_FILE), "");
  EXPECT_EQ(ReadSave(CHARACTER_FILE), "");
  Play([](Player& player) {
    StartPlaying(player);
    EXPECT_EQ(Scenes::Active().Name(), "Tutorial");
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
  });
}

TEST(FirstRun, LostProgressOnALaterDayReplaysItWithoutTheCalendarAndOneTiger) {
  Play([](Player& player) {
    WatchTheLanding();
    PlayTheTutorial(player);
  });
  // As if the run had been killed at the boat, after the basket was saved and before the flag: each file with the good
  // copy that the game wrote with it.
  for (const std::string copy : {"", ".good"}) {
    WriteSave(CHARACTER_FILE + copy, ReadSave("boat.json"));
    WriteSave(PROGRESS_FILE + copy, "");
  }
  PlayOptions tomorrow;
  tomorrow.now = *DateTime::Parse("06/16/2026 10:00:00");
  Play(tomorrow, [](Player& player) {
    WatchTheLanding();
    player.WaitForScene(app::MENU_SCENE);
    player.WaitUntilShown("PlayButton");
    player.Tap("PlayButton");
    player.WaitForScene("Tutorial");
    player.Wait(2);
    EXPECT_FALSE(home::DailyBonusPanel::IsShowing()) << "the day that is due is not used up here";
    // This time the child taps the boat's sail, not the ring in front of it.
    PlayTheTutorial(player, [](const presentation::UIHint& hint) {
      return !hint.Target() || !hint.Target()->GetComponent<tutorial::TutorialSailAway>();
    });
    player.Tap(PixelOf(Scenes::FindComponent<tutorial::TutorialSailAway>()->Owner().Position() + Vec3(0, 6, 2)));
    player.WaitForScene("Home");
  });
  ExpectTheLanding();
}

}  // namespace
}  // namespace playtest
