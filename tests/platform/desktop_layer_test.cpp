/*
 * Drives the desktop layer's reward videos, dialogs, banners and settings in a tiny scene, and
 * checks what the game hears and sees. Requests go in through AdUtils, OVChannelUtils or the
 * bridge; answers come back as bridge events, screen objects or return values. The fixture gathers
 * the events in one list, in order of arrival, so a test can demand an exact sequence. The last
 * two tests need no fixture and work on settings files alone.
 */
#include "platform/desktop_layer.h"

#include "appshell/ads/ad_utils.h"
#include "appshell/app/orvane_game_manager.h"
#include "appshell/bridge/ov_application.h"
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/install.h"
#include "core/install.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/runtime/install.h"
#include "engine/storage/file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/install.h"
#include "platform/user_locale.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace platform {
namespace {

using namespace appshell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Desktop : public testing::Test {
 protected:
  Desktop() {
    InstallEngine();
    InstallAppShell();
    core::InstallCore();
    InstallPlatform();
    test::LoadSceneText("[{name: Receiver, OVApplication: }, {name: Manager, OrvaneGameManager: }]");
    test::LoadSceneText(R"(
- name: Game
  Canvas:
  IntroButtonController: {moreExciting: More}
  children: [{name: More}, {name: GameButton, Image: , Button: }]
)");
    Object::Find("GameButton")->GetComponent<Button>()->OnClick.Add(Note("tap"));
    m_bridge.OnRewardedVideoStart.Add([this](const std::string&, int) { m_heard.emplace_back("start"); });
    m_bridge.OnRewardedVideoReward.Add([this](const std::string&, int) { m_heard.emplace_back("reward"); });
    m_bridge.OnRewardedVideoClose.Add([this](const std::string&, int) { m_heard.emplace_back("close"); });
    OVApplication::AppInstance()->onApplicationDidEnterBackground.Add(Note("background"));
    OVApplication::AppInstance()->onApplicationWillEnterForeground.Add(Note("foreground"));
  }

  Callback Note(const char* event) {
    return [this, event] { m_heard.emplace_back(event); };
  }
  static Rect RectOf(const char* name) { return *Object::Find(name)->GetComponent<UiRect>()->ScreenRect(); }
  static std::string TextOf(const char* name) { return Object::Find(name)->GetComponent<Label>()->text; }
  // The rectangle is looked up after the wait, so the tap aims at where the object is by then. The
  // 0.3 seconds also count towards a running video.
  static void Tap(const char* name) {
    test::StepSeconds(0.3f);
    test::Tap(RectOf(name).Center());
    test::StepFrames(2);
  }

  // These initialisers run before the constructor's body, so the layer starts with default
  // settings before the install calls and the scenes. The reference reaches the layer's own
  // settings: a test that writes to it changes the next answers.
  PlatformSettings& m_settings = DesktopLayer::Start({}).settings;
  OVNative& m_bridge = OVNative::Instance();
  std::vector<std::string> m_heard;
};

TEST_F(Desktop, AVideoTakesAllInputAndPaysOnceAfterThreeSeconds) {
  ASSERT_TRUE(AdUtils::IsRewardVideoReady());
  AdUtils::PlayRewardVideo("Chest");
  AdUtils::PlayRewardVideo("Chest");
  EXPECT_THAT(m_heard, IsEmpty()) << "no message may arrive inside its request";

  test::StepSeconds(1.5f);
  // Half of the three seconds has passed, and the 1.5 left are shown as 2.
  EXPECT_EQ(TextOf("Countdown"), "2");
  EXPECT_EQ(Audio::Volume(), 0);
  Tap("GameButton");
  test::StrikeKey("Menu");
  ASSERT_TRUE(test::StepUntil([] { return !OrvaneGameManager::successKey.empty(); }));
  EXPECT_NEAR(Time::Now(), 3, 0.1);
  EXPECT_EQ(OrvaneGameManager::successKey, "Chest");
  EXPECT_EQ(Audio::Volume(), 1);

  // Longer than a whole video, so that the second request, had it been queued, would have played
  // and added its events to the list.
  test::StepSeconds(4);
  Tap("GameButton");
  EXPECT_THAT(m_heard, ElementsAre("start", "reward", "close", "tap"));
}

TEST_F(Desktop, AVideoThatEndsEarlyPaysNothing) {
  // The third ending does nothing: there the video runs its full length, and the Skipped outcome
  // alone withholds the reward.
  const Callback endings[] = {[] { Tap("CloseButton"); }, [] { test::StrikeKey("Escape"); }, [] {}};
  for (const Callback& end : endings) {
    if (&end == &endings[2]) m_settings.video = VideoOutcome::Skipped;
    m_heard.clear();
    AdUtils::PlayRewardVideo("Chest");
    end();
    test::StepSeconds(4);
    EXPECT_THAT(m_heard, ElementsAre("start", "close"));
    EXPECT_TRUE(OrvaneGameManager::RewardFailed());
  }
  m_settings.video = VideoOutcome::Unavailable;
  EXPECT_FALSE(AdUtils::IsRewardVideoReady());
}

TEST_F(Desktop, AVideoOutlastsASceneLoad) {
  AdUtils::PlayRewardVideo("Chest");
  // No time is stepped before the load, so the whole countdown runs in the new scene and the
  // reward must still arrive.
  test::LoadSceneText("- name: Elsewhere");
  test::StepSeconds(4);
  EXPECT_EQ(OrvaneGameManager::successKey, "Chest");
}

TEST_F(Desktop, OnlyYesQuits) {
  test::StrikeKey("Escape");
  Tap("NoButton");
  test::StrikeKey("Menu");
  EXPECT_TRUE(Object::Find("QuitQuestion"));
  test::StrikeKey("Escape");
  test::StepFrames(5);
  EXPECT_FALSE(Object::Find("QuitQuestion"));
  EXPECT_FALSE(Application::IsQuitRequested());

  test::StrikeKey("Escape");
  Tap("YesButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Desktop, AMessageMayHaveATitle) {
  // Only the first bar divides: "Hi|a|b" gives the title "Hi" and the message "a|b". A text
  // without a bar is all message, under an empty title.
  for (const auto& [request, title, message] : {std::tuple{"Hello", "", "Hello"}, {"Hi|a|b", "Hi", "a|b"}}) {
    m_bridge.ShowMessageBox(request);
    EXPECT_EQ(TextOf("Title"), title);
    EXPECT_EQ(TextOf("Message"), message);
    Tap("OkButton");
    EXPECT_FALSE(Object::Find("MessageBox"));
  }
}

TEST_F(Desktop, AStoreLinkAndAPauseCountAsLeavingTheApp) {
  m_bridge.OpenURL("https://maker.example/terms", true);
  EXPECT_EQ(TextOf("Message"), "https://maker.example/terms");
  Tap("OkButton");
  EXPECT_THAT(m_heard, IsEmpty());

  m_bridge.OpenURL("market://details?id=x", false);
  Tap("OkButton");
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_THAT(m_heard, ElementsAre("background", "foreground", "background", "foreground"));
}

TEST_F(Desktop, ABannerShowsOnlyIfItHasASize) {
  Screen::SetSize(1280, 720);
  AdUtils::ShowBanner(AdUtils::AdsPosition::Top);
  EXPECT_FALSE(AdUtils::IsBannerRealVisibled());

  m_settings.bannerSize = Vec2(728, 90);
  AdUtils::ShowBanner(AdUtils::AdsPosition::Top);
  EXPECT_EQ(AdUtils::GetBannerRealSize(), Vec2(728, 90));
  // Centred: (1280 - 728) / 2 = 276. The y axis runs upwards, so the strip starts at 720 - 90 =
  // 630 at the top and at 0 at the bottom.
  EXPECT_EQ(RectOf("Banner/Strip"), Rect::FromSize({276, 630}, {728, 90}));
  AdUtils::ShowBanner(AdUtils::AdsPosition::Bottom);
  EXPECT_EQ(RectOf("Banner/Strip"), Rect::FromSize({276, 0}, {728, 90}));
  AdUtils::HideBanner();
  EXPECT_EQ(AdUtils::GetBannerRealSize(), Vec2(0));

  // One as large as the screen would cover the rows that make way for it, and the buttons in the corners: it is
  // held to the largest standard banner, and narrower where the corners need it.
  m_settings.bannerSize = Vec2(5000, 5000);
  // The field size is the expected result. Each side gives up the screen's height times
  // HUD_CORNER_HEIGHT_SHARE. A safe area that is inset by 100 on the left alone still costs 100 on
  // both sides, as the strip stays centred. At 400x720 the corners leave nothing, so the width
  // stops at 0 instead of going negative, while the height stays 90.
  const struct {
    Vec2 screen;
    std::optional<Rect> safeArea;
    Vec2 size;
  } SCREENS[] = {
      {{1280, 720}, std::nullopt, {728, 90}},
      {{1680, 720}, std::nullopt, {728, 90}},
      {{1024, 768}, std::nullopt, {std::floor(1024 - 2 * 768 * PlatformSettings::HUD_CORNER_HEIGHT_SHARE), 90}},
      {{1280, 720},
       Rect{{100, 0}, {1280, 720}},
       {std::floor(1280 - 2 * (100 + 720 * PlatformSettings::HUD_CORNER_HEIGHT_SHARE)), 90}},
      {{400, 720}, std::nullopt, {0, 90}},
  };
  for (const auto& [screen, safeArea, size] : SCREENS) {
    SCOPED_TRACE(fmt::format("{}", screen));
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Set for each row, to nullopt too, or the fourth row's inset would carry over to the fifth.
    m_settings.safeArea = safeArea;
    AdUtils::ShowBanner(AdUtils::AdsPosition::Top);
    EXPECT_EQ(AdUtils::GetBannerRealSize(), size);
    EXPECT_EQ(RectOf("Banner/Strip").Size(), size);
  }
}

TEST_F(Desktop, TheSettingsFileGivesTheAnswers) {
  EXPECT_EQ(m_bridge.GetChannelName(), "AUDIT");
  EXPECT_EQ(m_bridge.CallAction_Retstr(148), "");
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  // The variable changes after the layer has started, so the language is read again by hand.
  Device::language = UserLanguage();
  EXPECT_EQ(OVChannelUtils::CallAction_RetStr(1402), "chinese");

  const std::filesystem::path file = test::TemporaryFolder() / "settings.yaml";
  WriteFile(file, "channel: OPPO\nlanguage: English\nrating: {buttCloseCountdown: 2}\ndpi: 300");
  DesktopLayer::Start(PlatformSettings::Read(file));
  EXPECT_EQ(m_bridge.GetChannelName(), "OPPO");
  EXPECT_EQ(m_bridge.CallAction_Retstr(148), R"({"ifButtShow":true,"buttCloseCountdown":2})");
  EXPECT_EQ(OVChannelUtils::CallAction_RetStr(1402), "english");
  EXPECT_EQ(Screen::Dpi(), 300);
}

TEST(PlatformSettings, AFaultyFileNamesItsLineAndGivesTheDefaults) {
  const std::filesystem::path file = test::TemporaryFolder() / "settings.yaml";
  // Each fault stands on the second line, after a valid one. Getting "AUDIT" and not "OPPO" shows
  // that a single fault discards the whole file.
  for (const char* fault :
       {"colour: red", "video: Maybe", "bannerSize: [728]", "dpi: -1", "dpi: 100000", "rating: [1", "safeArea: 0"}) {
    WriteFile(file, std::string("channel: OPPO\n") + fault);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformSettings::Read(file).channel, "AUDIT") << fault;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("settings.yaml:2")) << fault;
  }
}

TEST(PlatformSettings, AHostileFileIsRefusedInOneLine) {
  // Each level names the one before it nine times: a holds 9 items, b 81, and j would expand to
  // 9^10, about 3.5 billion, from less than a kilobyte of text.
  std::string aliases = "channel: OPPO\na: &a [x, x, x, x, x, x, x, x, x]\n";
  for (char level = 'b'; level <= 'j'; ++level) {
    // The cast keeps it a letter: level - 1 is an int and would be printed as a number, 97 for
    // 'a'.
    aliases += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", level,
                           static_cast<char>(level - 1));
  }
  const std::filesystem::path file = test::TemporaryFolder() / "settings.yaml";
  // The other two are 100,000 nested lists, and a file whose long line is a mere comment, so that
  // only its size, just over the limit, can have it refused.
  for (const std::string& hostile : {aliases, "channel: " + std::string(100'000, '['),
                                     "channel: OPPO\n# " + std::string(PlatformSettings::MAX_FILE_SIZE, 'x')}) {
    WriteFile(file, hostile);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PlatformSettings::Read(file).channel, "AUDIT") << hostile.size();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("settings.yaml")) << hostile.size();
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace platform
