/*
 * Checks that the channel, the video's readiness and the banner follow settings.yaml, and that a
 * script can change the video in the middle of a run. The file has to be written before Play
 * launches the game.
 */
#include <sstream>

#include "app/game.h"
#include "appshell/ads/ad_utils.h"
#include "appshell/bridge/ov_native.h"
#include "play.h"
#include "playtest/journeys/walking.h"
#include "playtest/script.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

TEST(Platform, FollowsTheSettingsFileAndTheScript) {
  WriteSave("settings.yaml", "{channel: OPPO, video: Unavailable}");
  Play([](Player& player) {
    EXPECT_EQ(appshell::OVNative::Instance().GetChannelName(), "OPPO");
    EXPECT_FALSE(appshell::AdUtils::IsRewardVideoReady());
    // The script overrides the file's "Unavailable" within the same run, so readiness turns from
    // false to true.
    std::istringstream script("video paid");
    Script(player).Run(script);
    EXPECT_TRUE(appshell::AdUtils::IsRewardVideoReady());

    appshell::AdUtils::PlayRewardVideo("Chest");
    player.WaitUntilGone("VideoCard");
    EXPECT_EQ(player.CountEvents("platform 51 \"Chest\""), 1);
  });
}

// A banner as large as the screen covered the home button, and Home could not be left.
TEST(Platform, ABannerOfAnySizeLeavesTheHudButtonsClear) {
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    // All sizes share one data folder, so what the previous run saved is removed before the
    // starting saves are written again.
    ClearSaves();
    WriteSave("AchievementData_saved.json", R"({"tutorialCompleted": true})");
    WriteSave("HomeIslandData_saved.json", R"({"visited": true})");
    WriteSave("settings.yaml", "bannerSize: [100000, 100000]\n");
    Play({.game = {.width = width, .height = height}, .scene = "Home"}, [](Player& player) {
      WaitUntilFree(player);
      player.WaitUntil("the banner", [] { return appshell::AdUtils::IsBannerRealVisibled(); });
      player.Wait(1);
      const std::optional<Rect> banner = ScreenRectOf(*FindObject("Banner/Strip"));
      ASSERT_TRUE(banner);
      // The overlap below is measured on the drawn strip, so the strip must first agree with the
      // size that the game is told.
      EXPECT_EQ(banner->Size(), appshell::AdUtils::GetBannerRealSize());
      for (const char* button : {"HomeButton", "BoardButton"}) {
        const std::optional<Rect> area = ScreenRectOf(*FindObject(button));
        ASSERT_TRUE(area) << button;
        EXPECT_FALSE(area->Overlaps(*banner))
            << fmt::format("{} at {}-{}, the banner at {}-{}", button, area->min, area->max, banner->min, banner->max);
      }
      // Clear rectangles alone do not prove that a touch arrives, so the button is also used to
      // leave.
      player.Tap("HomeButton");
      player.WaitForScene(app::MENU_SCENE);
    });
  }
}

}  // namespace
}  // namespace playtest
