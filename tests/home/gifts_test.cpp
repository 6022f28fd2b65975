/*
 * Checks the home screen's timers, gift slots and daily bonus calendar by spawning small objects
 * from text and stepping a simulated clock. The fixtures install the game before each of their
 * tests, and Calendar adds a way to open a scene that holds only the calendar. Results are read
 * from component state, label text and the saved game data.
 */
#include "app/game.h"
#include "core/saves/game_data.h"
#include "engine/base/wall_clock.h"
#include "engine/render/world_text.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/gifts/generic_timer.h"
#include "home/gifts/home_gifts_area_sorter.h"
#include "presentation/widgets/time_text.h"
#include "support/engine_test.h"

namespace home {
namespace {

using core::GameData;

class HomeGifts : public testing::Test {
 protected:
  void SetUp() override { app::InstallGame(); }
};

TEST(TimeText, ShowsHoursOnlyFromAnHourOn) {
  // Negative time is clamped to zero, and hours are not wrapped at a day: 360000 seconds read as
  // 100 hours.
  const std::pair<int, const char*> CASES[] = {
      {-5, "00:00"}, {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : CASES) EXPECT_EQ(presentation::GetTimeString(seconds), text);
}

TEST_F(HomeGifts, AnEmptiedTimerCompletesOnceAtTheNextSecond) {
  Object& object = test::Spawn("{name: Timer, WorldText: {}, GenericTimer: {timerText: .}}");
  GenericTimer& timer = *object.GetComponent<GenericTimer>();
  const std::string& text = object.GetComponent<WorldText>()->text;
  int completions = 0;
  timer.BeginTracking(90, [&] { ++completions; });
  test::StepSeconds(2.5f);
  // Two whole seconds have passed, so 88 are left (01:28). Taking 1200 off changes neither the
  // text nor the completion count until the clock crosses the third second, at 3.1.
  timer.ReduceTimer(1200);
  EXPECT_EQ(text, "01:28");
  EXPECT_EQ(completions, 0);
  test::StepSeconds(0.6f);
  EXPECT_EQ(text, "00:00");
  test::StepSeconds(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(HomeGifts, SlotsAreGivenInOrderAndOnlyOnce) {
  Object& area = test::Spawn(R"(
    name: Area
    HomeGiftsAreaSorter: {giftsPositions: [A, B, C]}
    children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]}, {name: C, position: [3, 0, 0]}]
  )");
  HomeGiftsAreaSorter& sorter = *area.GetComponent<HomeGiftsAreaSorter>();
  // The first saved position is slot B's; the second matches no slot and must not use one up. That
  // leaves A, then C, then an empty result.
  sorter.LoadTakenPositions({{2, 0, 0}, {9, 0, 0}});
  EXPECT_EQ(sorter.TryGetAvailablePosition(), Vec3(1, 0, 0));
  EXPECT_EQ(sorter.TryGetAvailablePosition(), Vec3(3, 0, 0));
  EXPECT_FALSE(sorter.TryGetAvailablePosition());
}

class Calendar : public HomeGifts {
 protected:
  static void OpenIn(const std::string& scene) {
    test::AddAsset("scenes/" + scene + ".yaml", "- {template: DailyBonus/Calendar}");
    test::LoadScene(scene);
  }
  static int UpcomingDay() { return GameData::GetDailyBonusData()->UpcomingIndex(); }
};

TEST_F(Calendar, TheFirstDayIsSkippedOutsideTheTutorial) {
  OpenIn("Meadow");
  EXPECT_TRUE(DailyBonusPanel::IsShowing());
  EXPECT_EQ(UpcomingDay(), 1);
}

TEST_F(Calendar, TheTutorialWaitsForTheFirstDayAndNeverTakesAnother) {
  OpenIn("Tutorial");
  ASSERT_TRUE(DailyBonusPanel::IsShowing());
  EXPECT_EQ(UpcomingDay(), 0);
  Scenes::FindComponent<DailyBonusPanel>()->ClaimDailyBonus();
  ASSERT_TRUE(test::StepUntil([] { return !Object::Find("Calendar"); }));

  constexpr double DAY = 24 * 60 * 60;
  // A day later the bonus can be claimed again, so the closed panel below is due to the Tutorial
  // scene and not to the calendar.
  WallClock::Simulate(WallClock::Now().AddSeconds(DAY));
  ASSERT_TRUE(GameData::GetDailyBonusData()->CanClaimDailyBonus());
  OpenIn("Tutorial");
  EXPECT_FALSE(DailyBonusPanel::IsShowing());
  EXPECT_EQ(UpcomingDay(), 1);
}

}  // namespace
}  // namespace home
