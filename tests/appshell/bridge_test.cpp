/*
 * Drives the bridge from both ends against a scripted platform layer. Incoming messages go through
 * Native_Callback in the shape tag#$#value#$#action, so "5#$#Y#$#3" carries tag 5, value Y and
 * action 3. Outgoing requests are read back from m_layer.requests as the action number, a space
 * and the parameter text. Answers to queries are placed in m_layer.answers under their action
 * number before the call that asks for them. Time-dependent tests step or simulate the clock
 * instead of waiting.
 */
#include "appshell/ads/ad_utils.h"
#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/bridge/ov_helper.h"
#include "appshell/bridge/ov_native.h"
#include "appshell/sound/ov_sound_2d.h"
#include "engine/audio/audio.h"
#include "engine/base/application.h"
#include "engine/base/wall_clock.h"
#include "scripted_layer.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public testing::Test {
 protected:
  // Declared before m_bridge, and members are initialised in that order, so the layer already
  // exists when the fixture first asks for the instance.
  test::ScriptedLayer m_layer;
  OVNative& m_bridge = OVNative::Instance();
};

TEST_F(Bridge, DropsMalformedMessages) {
  // This callback fails the test if it runs, so a malformed message may neither perform its action
  // nor fall through to a pending answer.
  m_bridge.ShowMessageBoxYesNo("?", 1, [](int, const std::string&) { ADD_FAILURE(); });
  // Several of these contain 16, the action that quits, and would be noticed if parsed leniently:
  // missing or surplus separators, a tag that is no number, a letter after the action. 99999999999
  // does not fit a 32-bit int. The last three are framed correctly, so there it is the value that
  // is refused; 56, for one, needs a comma.
  for (const char* message : {"", "16", "0#$#16", "0#$##$##$#16", "x#$##$#16", "0#$##$#16x", "0#$##$#",
                              "0#$##$#99999999999", "0#$#NoComma#$#56", "0#$#x#$#122", "0#$##$#74"}) {
    m_bridge.Native_Callback(message);
  }
  EXPECT_FALSE(Application::IsQuitRequested());
  // The counterpart of the cases above: the same action in a correct frame, with an empty value,
  // does quit.
  m_bridge.Native_Callback("0#$##$#16");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Bridge, UnknownActionsReachThePendingCallbackUntilItIsReplaced) {
  std::vector<std::string> heard;
  m_bridge.ShowMessageBoxYesNo("Title", "Sure?", 5, [&](int tag, const std::string& value) {
    heard.push_back(fmt::format("{}{}", tag, value));
  });
  m_bridge.Native_Callback("5#$#Y#$#3");
  // Tag 6 was not the tag asked with, yet it is delivered: the tag is passed on without being
  // matched, and the first answer does not use up the callback.
  m_bridge.Native_Callback("6#$#N#$#3");
  // Even a box without a callback of its own replaces the pending one, so the answer tagged 7 is
  // not heard. Its request carries tag -1.
  m_bridge.ShowMessageBox("Done");
  m_bridge.Native_Callback("7#$#Y#$#3");
  EXPECT_THAT(heard, ElementsAre("5Y", "6N"));
  EXPECT_THAT(m_layer.requests, ElementsAre("3 #5 Title|Sure?", "7 #-1 Done"));
}

struct Ear final : Component {
  // Registers the method under the text "Hear", the name that the broadcast below uses to reach
  // it.
  static void Describe(Fields<Ear>& fields) { fields.Action("Hear", &Ear::Hear); }
  void Hear(std::string text) { heard = std::move(text); }

  std::string heard;
};

TEST_F(Bridge, ABroadcastIsSplitAtItsFirstComma) {
  const Ear& ear = Object::Create("Ear").AddComponent<Ear>();
  // The text before the first comma names the action and the rest is its argument, later commas
  // included, so this calls Hear("a,b").
  m_bridge.Native_Callback("0#$#Hear,a,b#$#56");
  EXPECT_EQ(ear.heard, "a,b");
}

TEST_F(Bridge, AdvertisingSilencesTheGameButNeverUnmutesIt) {
  for (const bool isMuted : {false, true}) {
    OVSound2D::SetMute(isMuted);
    for (const auto [start, stop] : {std::pair{54, 55}, {94, 95}, {119, 120}}) {
      m_bridge.Native_Callback(fmt::format("0#$##$#{}", start));
      EXPECT_EQ(Audio::Volume(), 0);
      m_bridge.Native_Callback(fmt::format("0#$##$#{}", stop));
      // The stop message goes back to the mute setting rather than to full volume: 1 if sound was
      // on, still 0 if it was muted.
      EXPECT_EQ(Audio::Volume(), isMuted ? 0 : 1);
    }
  }
}

TEST_F(Bridge, ABannerBeforeTheStartQuits) {
  // Start has not been called in this test, and the banner call then asks the application to quit
  // and sends no request.
  AdUtils::ShowBanner(AdUtils::AdsPosition::Top);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_THAT(m_layer.requests, IsEmpty());
}

TEST_F(Bridge, RequestsAreSpelledAsThePlatformExpects) {
  m_bridge.Start("");
  AdUtils::ShowBanner(AdUtils::AdsPosition::Top);
  AdUtils::ShowBanner(AdUtils::AdsPosition::Bottom);
  AdUtils::ShowInterstitial(InterstitialLocation::LevelComplete);
  m_bridge.OpenURL("u", true);
  m_bridge.SharePhoto("photo", "text", "id");
  m_bridge.ShowFeedList(1, 2.5f, 3, 4);
  m_bridge.PromptForRating("t", "m", "u", true);
  m_bridge.ShowARCamera(9, "top", true, false, false, true, nullptr, true, "rest");
  m_bridge.ShowMoreGameButton(1, 2, 3, 4, "id", "u", '2', false);
  // The spelling differs from call to call. Top and Bottom become -1 and -2 in the third field,
  // booleans become 1 or 0, and the feed list is written with two decimals, so 2.5f becomes 2.50.
  // Some arguments change places: the share request puts the id first, and the more-game button
  // puts '2' ahead of the id.
  EXPECT_THAT(m_layer.requests, ElementsAre("12 5,-2,-1,0,0,,0,0", "12 5,-2,-2,0,0,,0,0", "31 3", "1 u|||1",
                                            "8 id|photo|text", "139 1.00|||2.50|||3.00|||4.00", "23 t,m,u,1",
                                            "30 #9 top|1|0|0|1|1|rest", "19 1,2,3,4,2,id,u,0"));
}

TEST_F(Bridge, ReadsWhateverThePlatformAnswers) {
  // Braces and parentheses are both accepted, as is a space after the comma. An answer without two
  // readable numbers gives the default size instead of failing.
  for (const auto& [answer, size] : {std::pair{"{728,90}", Vec2(728, 90)},
                                     {"(320.5, 50)", {320.5f, 50}},
                                     {"{728}", {}},
                                     {"", {}},
                                     {",", {}},
                                     {"{a,b}", {}}}) {
    m_layer.answers[102] = answer;
    EXPECT_EQ(m_bridge.GetBannerRealSize('0'), size) << answer;
  }

  m_layer.answers = {{52, "Y"}, {112, "vendor"}, {1402, "Chinese"}};
  EXPECT_FALSE(AdUtils::IsRewardVideoReady());
  EXPECT_TRUE(m_bridge.IsMoreGameEnabled());
  EXPECT_EQ(m_bridge.GetDeviceUID(), "vendor");
  // The answer "Chinese" is not enough by itself: the result stays English until the device
  // language is Chinese too, and then the traditional variant is reported as plain Chinese.
  EXPECT_EQ(OVChannelUtils::GetLanguageByChannel(), SystemLanguage::English);
  Device::language = SystemLanguage::ChineseTraditional;
  EXPECT_EQ(OVChannelUtils::GetLanguageByChannel(), SystemLanguage::Chinese);
  // The device is still set to traditional Chinese here, so "english" from the platform outweighs
  // it, in lower case as well.
  m_layer.answers[1402] = "english";
  EXPECT_EQ(OVChannelUtils::GetLanguageByChannel(), SystemLanguage::English);
}

TEST_F(Bridge, AVideoThatIsNotReadyIsReportedInsteadOfRequested) {
  std::vector<int> reasons;
  m_bridge.OnRewardedVideoNotReady = [&](int reason) { reasons.push_back(reason); };
  AdUtils::PlayRewardVideo("Chest");
  // The first call was turned into reason 2 and sent nothing. With this answer in place the second
  // call goes out as a request and reports no reason.
  m_layer.answers[126] = "AUDIT";
  AdUtils::PlayRewardVideo("Hat");
  EXPECT_THAT(reasons, ElementsAre(2));
  EXPECT_THAT(m_layer.requests, ElementsAre("51 Hat"));
}

TEST_F(Bridge, TheFirstRunLastsUntilTheSecondStart) {
  m_bridge.Start("");
  EXPECT_TRUE(m_bridge.IsFirstRunAfterInstall());
  // Both calls happen in one process, so the flag depends on whether a Start came before and not
  // on the launch of the program.
  m_bridge.Start("");
  EXPECT_FALSE(m_bridge.IsFirstRunAfterInstall());
}

TEST_F(Bridge, KeepsItsClickTimesApartFromTheHelpers) {
  // The same key is used on both classes. If they shared their click times, the first call on
  // OVNative would be refused as well.
  EXPECT_TRUE(OVHelper::CanClick("playClick", 3));
  EXPECT_TRUE(OVNative::CanClick("playClick", 3));
  EXPECT_FALSE(OVNative::CanClick("playClick", 3));
}

TEST_F(Bridge, RefusedClicksDoNotLengthenTheWait) {
  EXPECT_TRUE(OVNative::CanClick(3));
  test::StepSeconds(2);
  EXPECT_FALSE(OVNative::CanClick(3));
  // Now 3.5 seconds after the accepted click but only 1.5 after the refused one. Had the refusal
  // restarted the wait, this click would fail.
  test::StepSeconds(1.5f);
  EXPECT_TRUE(OVNative::CanClick(3));
}

TEST_F(Bridge, RemindersNeverComeAtNight) {
  struct Case {
    const char* time;
    int hoursToFirst, hoursToNoon, hoursToEvening;
  };
  // From 10:00 the first reminder comes 24 hours later, again at 10:00. From 05:00 that would be
  // 05:00, so it moves back to 22:00 the evening before, 17 hours away; from 23:00 it moves to
  // 22:00, 23 hours away. The other two columns land on 12:00 and 18:00: 05:00 plus 31 hours is
  // noon the next day.
  for (const Case& c : {Case{"10", 24, 50, 80}, {"05", 17, 31, 61}, {"23", 23, 37, 67}}) {
    WallClock::Simulate(*DateTime::Parse(fmt::format("06/15/2026 {}:00:00", c.time)));
    m_layer.requests.clear();
    // The first text offers two variants separated by |||. Both are "a", so the expected request
    // is the same whichever one is sent.
    m_bridge.AddCommonLocalNotifications("a|||a", "b", "c");
    ASSERT_EQ(m_layer.requests.size(), 7u);
    EXPECT_EQ(m_layer.requests[0], fmt::format("50 a|{}|0|notifi.mp3", c.hoursToFirst * 3600));
    EXPECT_EQ(m_layer.requests[1], fmt::format("50 b|{}|0|notifi.mp3", c.hoursToNoon * 3600));
    EXPECT_EQ(m_layer.requests[4], fmt::format("50 c|{}|0|notifi.mp3", c.hoursToEvening * 3600));
  }
}

TEST_F(Bridge, FilesLieInTheDataFolderAndFailuresAreReported) {
  EXPECT_TRUE(m_bridge.WriteFileString("notes/a.txt", "hello"));
  // A relative path was written and a full path is read, and both name the same file. The folder
  // path ends with a separator, so the file name can be appended directly.
  EXPECT_EQ(m_bridge.ReadFileString(m_bridge.GetWritableFolderPath("notes") + "a.txt"), "hello");
  // A doubled separator inside the data folder's own path still names the data folder.
  std::string doubled = m_bridge.GetWritableFolderPath("notes") + "a.txt";
  // The inner search finds the separator before "notes" and the outer one the separator before the
  // folder above it. That one is doubled, so x/data/notes/a.txt becomes x//data/notes/a.txt.
  doubled.insert(doubled.rfind('/', doubled.rfind("/notes/") - 1), "/");
  EXPECT_TRUE(m_bridge.IsPathExist(doubled));
  // notes/a.txt is a file, so no folder of that name can be made to hold b.txt, and the write
  // returns false.
  EXPECT_FALSE(m_bridge.WriteFileString("notes/a.txt/b.txt", "under a file"));
  m_bridge.DeleteFile("notes/a.txt");
  EXPECT_FALSE(m_bridge.ReadFileString("notes/a.txt"));
}

}  // namespace
}  // namespace appshell
