#include <sstream>

#include "appshell/ads/ad_utils.h"
#include "appshell/bridge/ov_native.h"
#include "play.h"
#include "playtest/script.h"

namespace playtest {
namespace {

TEST(Platform, FollowsTheSettingsFileAndTheScript) {
  WriteSave("settings.yaml", "{channel: OPPO, video: Unavailable}");
  Play([](Player& player) {
    EXPECT_EQ(appshell::OVNative::Instance().GetChannelName(), "OPPO");
    EXPECT_FALSE(appshell::AdUtils::IsRewardVideoReady());
    std::istringstream script("video paid");
    Script(player).Run(script);
    EXPECT_TRUE(appshell::AdUtils::IsRewardVideoReady());

    appshell::AdUtils::PlayRewardVideo("Chest");
    player.WaitUntilGone("VideoCard");
    EXPECT_EQ(player.CountEvents("platform 51 \"Chest\""), 1);
  });
}

}  // namespace
}  // namespace playtest
