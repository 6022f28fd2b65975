/*
 * Checks the web and iOS bridges without a browser or a device. The web bridge is given a function
 * as its transport, or uses its built-in one, while the iOS bridge is subclassed so that its two
 * native calls record requests and answer from a table. Both are then judged by the channel names,
 * sizes, states and request texts they produce. Some web state lies outside the bridge object, in
 * a static member and in Preferences.
 */
#include <map>
#include <stdexcept>

#include "appshell/bridge/ov_native_h5.h"
#include "appshell/bridge/ov_native_ios.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::ElementsAre;

TEST(WebBridge, NamesItsChannelAfterTheSiteThePageReports) {
  struct Case {
    const char* answer;
    const char* channel;
  };
  // An empty answer, "0" and "Browser" all lead to the default channel. A real site name is put in
  // upper case and given the ending _H5.
  for (const Case& one :
       {Case{"", "ORVANE_H5"}, Case{"0", "ORVANE_H5"}, Case{"Browser", "ORVANE_H5"}, Case{"FaceBook", "FACEBOOK_H5"}}) {
    // This member is static and outlives each bridge, so it is set back before every case to keep
    // one case from affecting the next.
    OVNative_H5::WebGL_Platform = "browser";
    OVNative_H5 bridge([&](int action, const std::string&) { return action == 3000 ? one.answer : ""; });
    EXPECT_EQ(bridge.GetChannelName(), one.channel) << one.answer;
  }
  // The page's own transport answers every string request with "unknown".
  OVNative_H5::WebGL_Platform = "browser";
  EXPECT_EQ(OVNative_H5().GetChannelName(), "UNKNOWN_H5");
  EXPECT_EQ(OVNative_H5().GetPlatformStoreName(), "H5");
}

TEST(WebBridge, TellsDevicesByTheExactShapeOfTheScreen) {
  struct Case {
    int width, height;
    const char* device;
  };
  // The order of width and height does not matter, as 640 by 960 and 960 by 640 show. A shape that
  // matches no device, such as 1000 by 1001, is reported as unknown and not rounded to the nearest
  // one.
  for (const Case& one : {Case{640, 960, "iPhone"}, Case{960, 640, "iPhone"}, Case{768, 1024, "iPad"},
                          Case{1125, 2436, "iPhoneX"}, Case{1000, 1001, "unknown"}}) {
    Screen::SetSize(one.width, one.height);
    EXPECT_EQ(OVNative_H5().GetDeviceType(), one.device) << one.width << "x" << one.height;
  }
}

TEST(WebBridge, KeepsOneDeviceIdentifierAndRefusesWhatTheWebCannotDo) {
  OVNative_H5 bridge;
  const std::string id = bridge.GetDeviceUID();
  // 36 characters is the length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(bridge.GetDeviceUID(), id);
  EXPECT_EQ(Preferences::GetString("H5_DEVICE_ID"), id);
  EXPECT_EQ(bridge.GetBannerRealSize('4'), Vec2(728, 90));
  EXPECT_EQ(bridge.GetBannerRealSize('9'), Vec2(0));
  // These calls throw instead of doing nothing, so code shared with the web has to avoid or catch
  // them.
  EXPECT_THROW(bridge.StartBanner(), std::logic_error);
  EXPECT_THROW(bridge.SaveLastScreenshotToSystemAlbum("Album"), std::logic_error);
}

/// An iOS bridge whose native side lists the requests and answers from a table.
struct RecordedIOS final : OVNative_IOS {
  void CallAction_Void(int action, const std::string& param) override {
    requests.push_back(fmt::format("{} {}", action, param));
  }
  // The index operator adds an empty text for an action without an answer, so unset answers read
  // as "".
  std::string CallAction_Retstr(int action, const std::string&) override { return answers[action]; }

  std::map<int, std::string> answers;
  std::vector<std::string> requests;
};

TEST(IOSBridge, ReadsTheConsentAnswer) {
  struct Case {
    const char* answer;
    GDPRConsentStatus status;
  };
  RecordedIOS bridge;
  for (const Case& one :
       {Case{"00", GDPRConsentStatus::SDK_NOT_INITIALIZED}, Case{"01", GDPRConsentStatus::SDK_NOT_INITIALIZED},
        Case{"10", GDPRConsentStatus::NO_USER_CONSENT}, Case{"11", GDPRConsentStatus::HAS_USER_CONSENT},
        Case{"", GDPRConsentStatus::HAS_USER_CONSENT}}) {
    bridge.answers[138] = one.answer;
    EXPECT_EQ(bridge.GetGDPRAdsConsent(), one.status) << one.answer;
  }
}

TEST(IOSBridge, SendsItsOwnRequests) {
  RecordedIOS bridge;
  // The sound is looked for beside the persistent folder, one level up. It is named in the request
  // only if the file exists, so missing.caf below leaves that field empty.
  WriteFile(Folders::Persistent().parent_path() / "chime.caf", "");
  bridge.StartBanner();
  bridge.FirstTimeRating("Rate", "Please", "url");
  bridge.AddLocalNotification("Come back", 60, true, "chime.caf");
  bridge.AddLocalNotification("Come back", 60, false, "missing.caf");
  bridge.SetGDPRAdsConsent(false);
  bridge.SaveLastScreenshotToSystemAlbum("Album");
  // ElementsAre allows no further entries, so this also shows that the album call made no request.
  EXPECT_THAT(bridge.requests, ElementsAre("7010 ", "124 Rate,Please,url", "50 Come back|60|1|chime.caf",
                                           "50 Come back|60|0|", "132 0"));
  EXPECT_EQ(bridge.GetChannelName(), "APP_STORE");
  EXPECT_FALSE(bridge.HasIDFA());
  bridge.answers[105] = "idfa";
  EXPECT_TRUE(bridge.HasIDFA());
}

}  // namespace
}  // namespace appshell
