/*
 * Runs the app shell over a scripted native layer and checks what it asks of that layer and how it
 * takes the replies. The tests set answers by request number, act through scenes, keys, simulated
 * time or callback messages, and then read the recorded requests or the resulting state. The last
 * three look at tables and settings without the fixture.
 */
#include "appshell/ads/layout_adapter.h"
#include "appshell/app/common_template.h"
#include "appshell/app/orvane_game_manager.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/install.h"
#include "appshell/sound/ov_sound_2d.h"
#include "baselib/settings/setting_reader.h"
#include "core/install.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/base/application.h"
#include "engine/input/install.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/ui/install.h"
#include "engine/ui/ui_rect.h"
#include "scripted_layer.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace appshell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so answers and requests start empty. The layer is
// a member and therefore exists before the constructor's body runs the installs.
class App : public testing::Test {
 protected:
  App() {
    InstallInput();
    InstallUi();
    InstallAppShell();
    core::InstallCore();
  }

  void Launch() { test::LoadSceneText("[{name: Receiver, OVApplication: }, {name: Manager, OrvaneGameManager: }]"); }
  // Only the last field varies: Send(53) delivers "0#$##$#53".
  void Send(int action) { OVApplication::AppInstance()->Native_Callback(fmt::format("0#$##$#{}", action)); }

  test::ScriptedLayer m_layer;
};

TEST_F(App, StartsTheBridgeWithTheChannelsPackage) {
  // Set before Launch, because the line logged at the start already holds the channel's package.
  m_layer.answers = {{126, "OPPO"}, {136, "Y"}};
  Launch();
  EXPECT_THAT(test::LoggedLines(), Contains("OVNative_Android:Start>packageName:com.orvane.wuffethaven.oppo"));
  EXPECT_TRUE(OVNative::Instance().IsUseNewAndroidAdRule());
}

TEST_F(App, TheFirstReceiverKeepsItsPlaceAndItsSoundComponents) {
  // Muted before any receiver exists; the last expectation shows that the sound source made later
  // takes this over.
  OVSound2D::SetMuteBackground(true);
  Launch();
  const Ref<OVApplication> first = OVApplication::AppInstance();
  test::LoadSceneText("- {name: Second, OVApplication: }");

  // ElementsAre allows exactly one receiver, so this proves both that the newcomer is gone and
  // that the first one stayed.
  EXPECT_THAT(Scenes::FindComponents<OVApplication>(), ElementsAre(first));
  EXPECT_EQ(first->Owner().name, "_OVLibraryBridge_");
  EXPECT_TRUE(first->GetComponent<SoundListener>());
  EXPECT_TRUE(first->GetComponent<SoundSource>()->mute);
}

TEST_F(App, AnEarlierRewardDoesNotPayForASkippedVideo) {
  Launch();
  AdUtils::PlayRewardVideo("Chest");
  // Both rounds use the same key. Here 53 followed by 55 counts as a reward, while in the second
  // round 55 comes alone and must fail, which it would not if the first 53 were still remembered.
  Send(53);
  EXPECT_EQ(OrvaneGameManager::successKey, "");
  Send(55);
  EXPECT_TRUE(OrvaneGameManager::CheckRewardSuccessful("Chest"));

  AdUtils::PlayRewardVideo("Chest");
  Send(55);
  EXPECT_TRUE(OrvaneGameManager::RewardFailed());
}

TEST_F(App, OnlyALongAbsenceBringsAnInterstitial) {
  Launch();
  for (const int seconds : {90, 91}) {
    // Checked before each absence, so the second pass proves that 90 seconds asked for nothing.
    // The single request after the loop then belongs to the 91 seconds.
    EXPECT_THAT(m_layer.requests, IsEmpty());
    const DateTime left = WallClock::Now().Date();
    WallClock::Simulate(left);
    Application::SetPaused(true);
    WallClock::Simulate(left.AddSeconds(seconds));
    Application::SetPaused(false);
  }
  EXPECT_THAT(m_layer.requests, ElementsAre("31 0"));
}

TEST_F(App, RowsMakeRoomForTheLastBannerRequested) {
  Launch();
  Screen::SetSize(1024, 768);
  test::LoadSceneText(R"(
- name: Canvas
  Canvas:
  LayoutAdapter: {adsPosition: Top, layouts_top: [Top], layouts_bottom: [Bottom]}
  children:
    - {name: Top, position: [5, -100], UiRect: {anchor: top, size: 100}}
    - {name: Bottom, position: [0, 100], UiRect: {anchor: bottom, size: 100}}
)");
  const auto heights = [] {
    test::StepFrames();
    const auto heightOf = [](const char* row) {
      return Object::Find(row)->GetComponent<UiRect>()->AnchoredPosition().y;
    };
    return Vec2(heightOf("Top"), heightOf("Bottom"));
  };
  m_layer.answers = {{57, "Y"}, {102, "{728,90}"}};
  // Only the row on the banner's side gives way, by 180: Top goes from -100 to -280, and after the
  // request for the bottom it is back while Bottom goes from 100 to 280.
  EXPECT_EQ(heights(), Vec2(-280, 100));
  AdUtils::ShowBanner(AdUtils::AdsPosition::Bottom);
  EXPECT_EQ(heights(), Vec2(-100, 280));
  // The answer is asked for again as frames pass, so both rows return without another banner call.
  m_layer.answers[57] = "N";
  EXPECT_EQ(heights(), Vec2(-100, 100));
}

TEST_F(App, TheTitleScreenHidesTheBannerAndAsksBeforeQuitting) {
  for (const char* channel : {"OPPO", "oppo"}) {
    m_layer.answers[126] = channel;
    // Emptied before each load, so the final list holds one "13 " from the second load and one "16
    // " for each key struck.
    m_layer.requests.clear();
    test::LoadSceneText("- {name: Buttons, IntroButtonController: {moreExciting: More}, children: [{name: More}]}");
    // The match is case-sensitive: More is found for "OPPO" and not for "oppo". The std::string
    // makes this compare text, not pointers.
    EXPECT_EQ(static_cast<bool>(Object::Find("More")), channel == std::string("OPPO"));
  }
  test::StrikeKey("Escape");
  test::StrikeKey("Menu");
  EXPECT_THAT(m_layer.requests, ElementsAre("13 ", "16 ", "16 "));
}

TEST(ChannelTable, MatchesWholeKeys) {
  EXPECT_EQ(CommonTemplate::Dic().size(), 22u);
  EXPECT_THAT(CommonTemplate::Lis({"HUAWEI"}), ElementsAre(CommonTemplate::Tem({"HUAWEI"})));
  EXPECT_EQ(CommonTemplate::Tem({"GOOGLE_PLAY"}), nullptr);
}

TEST(SettingAsset, ShipsWithTheParentalGateOn) {
  EXPECT_TRUE(baselib::SettingReader::ScriptableObject()->IsParentControlEnable);
}

TEST(SettingAsset, ASubGamesWinsAndAnOverlayChangesOnlyWhatItNames) {
  test::AddAsset("data/SubGameSettingAsset.yaml", "{code1: a, code2: b, code3: c, code4: d, code5: e, code6: f}");
  const auto settings = baselib::SettingReader::ScriptableObject();
  Folders::SetPackaged(test::TemporaryFolder());
  // The first overlay breaks off in the middle of its JSON and must change nothing, so code4 stays
  // d. The second is whole but names one setting, and the codes must outlast it.
  for (const char* overlay : {R"({"code4":"x",)", R"({"IsLogEnabled":true})"}) {
    WriteFile(test::TemporaryFolder() / "settingasset.json", overlay);
    baselib::SettingReader::ResetToStreamingAssetJson();
  }
  EXPECT_TRUE(settings->IsLogEnabled);
  // The order is code6, code3 and code2, then code1, code4 and code5 on the second line.
  EXPECT_EQ(settings->GetCopyRightString(), "f c b\na d e");
}

}  // namespace
}  // namespace appshell
