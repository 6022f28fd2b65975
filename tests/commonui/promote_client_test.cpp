/*
 * Runs the promotion client against a local HTTP server with scripted answers and checks what it
 * requests, caches, queues and logs. A typical test scripts the paths, calls UseServer(), starts
 * the client and steps frames until a request count, a file or a log line shows the result.
 * Handlers run on server threads, so what they share with the test is atomic or locked.
 * Preferences and the persistent folder carry state between runs, and tests seed them before the
 * client starts to stand for an earlier run. The client works in passes ten seconds apart, which
 * explains most of the step lengths.
 */
#include <algorithm>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "appshell/bridge/ov_channel_utils.h"
#include "appshell/debug/runtime_debug.h"
#include "baselib/settings/setting_reader.h"
#include "baselib/text/strings.h"
#include "commonui/images/native_cached_file.h"
#include "commonui/promote/promote_manager.h"
#include "engine/base/application.h"
#include "engine/base/time.h"
#include "engine/base/wall_clock.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/input/install.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"
#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "packs/resources_manifest_raw_data.h"
#include "promote_fixture.h"
#include "support/finger.h"

namespace commonui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Client = PromoteManager;

/// The sockets that this process holds open now.
int OpenSockets() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // A socket's link reads "socket:" and a number. A descriptor can vanish between the listing
    // and the read; with an error code given, that yields an empty path, which counts as 0,
    // instead of an exception.
    count += std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:");
  }
  return count;
}

Ref<Client> StartClient() {
  // Switched on before the client is first asked for, so that what it logs while starting is
  // caught too.
  Client::isPromoteLogEnabled = true;
  const Ref<Client> client = Client::Instance();
  test::StepFrames();
  return client;
}

TEST_F(PromoteService, AsShippedTheClientSendsNothingAndOpensNoSocket) {
  const int before = OpenSockets();
  EXPECT_FALSE(appshell::OVChannelUtils::IsAllowMoreGame());
  const Ref<Client> client = Client::Instance();
  ASSERT_TRUE(client);
  client->ReportAd("other.app", "show", "pic", "inner", "inter", "inner", "", "", "", "");
  // Thirty-five seconds cover at least three passes. Counting after every frame also catches a
  // socket that is closed again before the run ends.
  for (int frame = 0; frame < 35 * Time::FRAMES_PER_SECOND; ++frame) {
    test::StepFrames();
    ASSERT_EQ(OpenSockets(), before) << "at frame " << frame;
  }
  EXPECT_FALSE(appshell::OVChannelUtils::IsAllowMoreGame());
  EXPECT_FALSE(client->isInterstitialReady());
  // The report is kept, not dropped, although nothing is sent.
  EXPECT_EQ(Client::ReportQueue().size(), 1u);
  EXPECT_THAT(test::LoggedLines(), Not(Contains(HasSubstr("MOREGAME"))));
  EXPECT_THAT(test::LoggedLines(), Not(Contains(HasSubstr("Internet not reachable"))));
  // With no stored session number the count starts from 0, so this run is number 1.
  EXPECT_EQ(client->sessionId(), 1);
  EXPECT_EQ(Preferences::GetInt(Client::SESSION_KEY), 1);
}

TEST_F(PromoteService, ItsHiddenTapCommandSwitchesItsLogOnAndOff) {
  InstallInput();
  Client::isPromoteLogEnabled = false;
  ASSERT_TRUE(Client::Instance());
  test::StepFrames();
  const auto commands = Scenes::FindComponents<appshell::RuntimeDebug>();
  // Other commands may be in the scene as well, so this one is told by the name of its owner.
  const auto found = std::ranges::find_if(commands, [](const Ref<appshell::RuntimeDebug>& one) {
    return one->Owner().name == Client::PROMOTE_LOG_SWITCHER;
  });
  ASSERT_NE(found, commands.end());
  const auto tapAll = [] {
    for (const baselib::CommandPosEnum position : Client::PROMOTE_LOG_SWITCHER_TAPS) {
      test::Tap(appshell::RuntimeDebug::PointOf(position, Screen::Size()));
    }
    test::StepFrames(2);
  };
  // The same taps switch the log on and then off, so the command must be ready for a fresh
  // sequence once one is complete.
  tapAll();
  EXPECT_TRUE(Client::isPromoteLogEnabled);
  tapAll();
  EXPECT_FALSE(Client::isPromoteLogEnabled);
}

TEST_F(PromoteService, FetchesCachesAndHandsOutTheServersIcons) {
  m_server.Handle(ICONS_PATH, [](const Server::Request& request) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), CONTENT_TYPE);
    // The icon question goes out unsigned, while reports carry a signature.
    EXPECT_FALSE(request.headers.contains("sign"));
    EXPECT_EQ(request.body, R"({"channel":"OPPO","appId":"com.example.haven","language":"EN"})");
    return Server::Reply{200, ""};
  });
  UseServer();
  const std::string url = m_server.Url();
  // The first answer is empty, which settles nothing; the second has the list.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return Client::Instance() && CountOf(ICONS_PATH) == 1; }));
  // Doubled braces come out of fmt as single ones, and {0} is the server's address, so the
  // pictures are fetched from this same server.
  const std::string list =
      fmt::format(R"({{"act":1,"data":{{"appInfo":[{{"markType":"new","roundAngle":24,"highIconUrl":"{0}big/a.png",)"
                  R"("lowIconUrl":"{0}small/a.png","appLaunchUrl":"store://a","appName":"A"}},)"
                  R"({{"markType":"hot","roundAngle":12,"highIconUrl":"{0}big/b.png","lowIconUrl":"{0}small/b.png",)"
                  R"("appLaunchUrl":"store://b","appName":"B"}}]}}}})",
                  url);
  // Replaces the handler between two passes: the client, still without an answer, gets the list
  // when it asks again.
  m_server.Handle(ICONS_PATH, [=](const Server::Request&) { return Server::Reply{200, list}; });
  for (const char* name : {"big/a.png", "small/a.png", "big/b.png", "small/b.png"}) m_server.Serve(name, Png(100));

  const Ref<Client> client = Client::Instance();
  std::vector<bool> settled;
  client->OnMoreGameEntryDataFinished.Add([&](bool hasList) { settled.push_back(hasList); });
  EXPECT_FALSE(appshell::OVChannelUtils::IsAllowMoreGame());
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return appshell::OVChannelUtils::IsAllowMoreGame(); }));
  EXPECT_THAT(settled, ElementsAre(true));

  // Both pictures of the first icon at once, those of the second five seconds later.
  // The two go out together, so either may reach the server first.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("small/a.png") == 1 && CountOf("big/a.png") == 1; }));
  EXPECT_EQ(CountOf("small/b.png"), 0u);
  EXPECT_EQ(CountOf("big/b.png"), 0u);
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("small/b.png") == 1; }));
  const std::filesystem::path cached = Folders::Persistent() / "more_game" / "b.png";
  // Asking again while it downloads starts nothing more.
  std::shared_ptr<Texture> icon;
  // GetTexture gives null until the picture is in the cache. The assignment keeps the first
  // texture that arrives for the checks below.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return (icon = client->GetTexture(url + "small/b.png")) != nullptr; }));
  EXPECT_EQ(Bitmap::Decode(ReadFile(cached))->Width(), 100);
  EXPECT_EQ(icon->Width(), 100);
  // Each call decodes the file anew. The first texture is still held here, so a different pointer
  // does mean a different object.
  EXPECT_NE(client->GetTexture(url + "small/b.png"), icon);
  const DisplayModel shown = client->GetRandomIcon(false);
  ASSERT_TRUE(shown.icon);
  // The pick is random, so the checks below tie the mark and the texture name to whichever link
  // came out.
  EXPECT_THAT(shown.link, testing::AnyOf("store://a", "store://b"));
  EXPECT_EQ(shown.markType, shown.link == "store://a" ? "new" : "hot");
  EXPECT_EQ(shown.textureId, shown.link == "store://a" ? "a.png" : "b.png");

  // The question is settled for the run, and every picture is asked for once.
  StepPatiently(30);
  // One request got the empty answer and one the list; thirty more seconds add none.
  EXPECT_EQ(CountOf(ICONS_PATH), 2u);
  EXPECT_EQ(CountOf("small/b.png"), 1u);
  EXPECT_THAT(settled, ElementsAre(true));

  Application::Close();
  // Read after Close(), which writes the preferences out. An entry is address, bar, path and
  // newline, and the newline appears in the JSON file as a backslash and an n.
  const std::string saved = ReadFile(Folders::Persistent() / "preferences.json");
  EXPECT_THAT(saved, HasSubstr(url + "small/b.png|" + cached.string() + "\\n"));
}

/// An answer to the icon-list question, and whether it settles it and allows more games.
struct IconAnswer {
  const char* body;
  bool settles;
  bool allows;
};

class IconAnswers : public PromoteService, public testing::WithParamInterface<IconAnswer> {};

TEST_P(IconAnswers, SettleTheQuestionOnlyWhenActIsOneOrZero) {
  m_server.Handle(ICONS_PATH, [](const Server::Request&) { return Server::Reply{200, GetParam().body}; });
  UseServer();
  const Ref<Client> client = StartClient();
  std::vector<bool> settled;
  client->OnMoreGameEntryDataFinished.Add([&](bool hasList) { settled.push_back(hasList); });
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf(ICONS_PATH) >= 1; }));
  // Twenty-five seconds after the first request there has been time for two more, at about 10 and
  // 20 seconds. An open question is therefore asked three times and a settled one once.
  StepInStepWithServerFor(25);
  EXPECT_EQ(CountOf(ICONS_PATH), GetParam().settles ? 1u : 3u);
  EXPECT_EQ(appshell::OVChannelUtils::IsAllowMoreGame(), GetParam().allows);
  EXPECT_EQ(settled.size(), GetParam().settles ? 1u : 0u);
  // An empty list also settles the question with a no, but it is not the server switching the
  // feature off, so the body with "[]" is left out of the log check. A body with no act at all is
  // treated like act 0.
  if (GetParam().settles && !GetParam().allows && std::string_view(GetParam().body).find("[]") == std::string::npos) {
    EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("PROMOTE: Server disable moregame")));
    EXPECT_THAT(settled, ElementsAre(false));
  }
  // With no icons, or none yet, the button shows the packaged one.
  if (!GetParam().allows) EXPECT_EQ(client->GetRandomIcon(true).icon, client->defaultIcon());
}

// The first three answers settle the question with a no. The last three, an unknown act, a list of
// the wrong type and JSON cut short, leave it open, so the client asks again.
INSTANTIATE_TEST_SUITE_P(Cases, IconAnswers,
                         testing::Values(IconAnswer{R"({"act":0,"msg":"off"})", true, false},
                                         IconAnswer{R"({"msg":"no act at all"})", true, false},
                                         IconAnswer{R"({"act":1,"data":{"appInfo":[]}})", true, false},
                                         IconAnswer{R"({"act":2})", false, false},
                                         IconAnswer{R"({"act":1,"data":{"appInfo":"none"}})", false, false},
                                         IconAnswer{R"({"act":)", false, false}));

// Sends act as a number, whereas VideoOffer sends it as text; the client must take both.
std::string PictureOffer(const std::string& url) {
  return fmt::format(R"({{"act":1,"data":{{"appLink":"store://pic","appName":"Pic Game","appId":"pic.app",)"
                     R"("materialType":"pic","linkType":"store","appLaunchUrl":"pic://","videoJumpDelay":2.5,)"
                     R"("isVideoSkip":false,"icon":"{0}icon.png","materials":{{"pic":"{0}poster.png"}}}}}})",
                     url);
}

// The picture in a video offer is the cover shown behind the video, not a poster, so the display
// model has it as bgUrl and leaves pictureId empty.
std::string VideoOffer(const std::string& url, const std::string& video) {
  return fmt::format(R"({{"act":"1","data":{{"appLink":"store://vid","appName":"Vid Game","appId":"vid.app",)"
                     R"("materialType":"vid","linkType":"store","appLaunchUrl":"vid://","videoJumpDelay":3,)"
                     R"("isVideoSkip":true,"materials":{{"vid":"{0}{1}","name":"Trailer","pic":"{0}cover.png",)"
                     R"("desc":"Sail away"}}}}}})",
                     url, video);
}

TEST_F(PromoteService, KeepsTwoOffersWaitingAndCachesTheirVideos) {
  const std::string url = m_server.Url();
  std::atomic<int> asked = 0;
  // Launch in Unix milliseconds: the time now less the seconds that the program has run. A
  // present-day value has 13 digits before the point, so 15 significant digits leave two for the
  // fraction.
  const std::string launch = fmt::format("{:.15g}", (WallClock::Now().UnixSeconds() - Time::RealNow()) * 1000);
  m_server.Handle(OFFER_PATH, [&, launch](const Server::Request& request) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), CONTENT_TYPE);
    EXPECT_FALSE(request.headers.contains("sign"));
    const Json body = Json::Parse(request.body);
    // The order of the keys is checked along with their names.
    EXPECT_THAT(KeysOf(body), ElementsAre("appId", "channel", "deviceType", "landOrPort", "language", "udid",
                                          "launchTime", "installList"));
    EXPECT_EQ(body["appId"].AsText(), PACKAGE);
    EXPECT_EQ(body["channel"].AsText(), CHANNEL);
    EXPECT_EQ(body["deviceType"].AsText(), "IOS");
    EXPECT_EQ(body["landOrPort"].AsText(), "LAND");
    EXPECT_EQ(body["language"].AsText(), "EN");
    EXPECT_EQ(body["udid"].AsText(), DEVICE);
    // The moment of launch, the same in every request.
    EXPECT_EQ(body["launchTime"].AsText(), launch);
    EXPECT_TRUE(body["installList"].Items().empty());
    // The handler runs off the test's thread, so the count is taken once into a local and the
    // reply is chosen from that.
    const int count = ++asked;
    return Server::Reply{200, count == 1   ? PictureOffer(url)
                              : count == 2 ? VideoOffer(url, "clips/trailer.mp4")
                                           : PictureOffer(url)};
  });
  const std::string clip(5000, 'v');
  m_server.Serve("clips/trailer.mp4", clip);
  UseServer();
  const Ref<Client> client = StartClient();

  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return asked == 2; }));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("clips/trailer.mp4") == 1; }));
  // Time enough for two more passes. With two offers held, neither of them asks for a third.
  StepPatiently(25);
  EXPECT_EQ(asked, 2) << "two offers wait already";

  ASSERT_TRUE(client->isInterstitialReady());
  // Offers come out in the order in which they arrived: the picture first, then the video.
  EXPECT_FALSE(client->isIntertitialVideo());
  const std::optional<DisplayInterstitialModel> picture = client->GetInterstitialDisplayModel();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pictureId, url + "poster.png");
  EXPECT_EQ(picture->pictureName, url + "poster.png");
  EXPECT_EQ(picture->gameIconUrl, url + "icon.png");
  EXPECT_EQ(picture->gameName, "Pic Game");
  EXPECT_EQ(picture->appLink, "store://pic");
  EXPECT_EQ(picture->packageName, "pic.app");
  EXPECT_EQ(picture->videoSkipDelay, 2.5f);
  EXPECT_EQ(picture->videoUrl, "");
  // Held until a view lets it go.
  EXPECT_EQ(client->currentInterstitial(), client->currentInterstitial());
  // Called without an argument, this lets the held offer go, so that the next in the queue becomes
  // current.
  client->SetCurrentInterstitial();

  ASSERT_TRUE(client->isInterstitialReady());
  EXPECT_TRUE(client->isIntertitialVideo());
  const std::optional<DisplayInterstitialModel> video = client->GetInterstitialDisplayModel();
  ASSERT_TRUE(video);
  EXPECT_EQ(video->videoUrl, url + "clips/trailer.mp4");
  EXPECT_EQ(video->videoId, video->videoUrl);
  EXPECT_EQ(video->videoName, "Trailer");
  EXPECT_EQ(video->gameDesc, "Sail away");
  EXPECT_EQ(video->bgUrl, url + "cover.png");
  EXPECT_TRUE(video->isShowSkip);
  EXPECT_EQ(video->pictureId, "");
  const std::string shortPath = Client::GetVideoShortLocalPath(video->videoUrl);
  EXPECT_TRUE(shortPath.starts_with("more_game/video/"));
  EXPECT_TRUE(shortPath.ends_with(".mp4"));
  // Byte for byte what the server sent, which also shows that the short path is relative to the
  // persistent folder.
  EXPECT_EQ(ReadFile(Folders::Persistent() / shortPath), clip);
  client->SetCurrentInterstitial();

  // Room in the queue again: the next pass asks.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return asked == 3; }));
}

TEST_F(PromoteService, AVideoThatNeverArrivesIsTriedFiveTimesAndDropped) {
  const std::string url = m_server.Url();
  std::atomic<int> asked = 0;
  m_server.Handle(OFFER_PATH, [&](const Server::Request&) {
    // No file is served under that name, so each download fails. Later requests get act 0, which
    // keeps a second offer from hiding the fate of the first.
    return Server::Reply{200, ++asked == 1 ? VideoOffer(url, "gone.mp4") : R"({"act":0,"msg":"none left"})"};
  });
  UseServer();
  const Ref<Client> client = StartClient();
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("gone.mp4") == 1; }));
  // Each check of the uncached offer tries again; the fifth try marks it.
  for (std::size_t tries = 2; tries <= 5; ++tries) {
    EXPECT_FALSE(client->isInterstitialReady());
    ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("gone.mp4") == tries; }));
  }
  // This check finds the offer marked and starts no sixth download, so no current offer is left.
  EXPECT_FALSE(client->isInterstitialReady());
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("INTERSTITIAL: video cache failed, tried 3 times")));
  EXPECT_FALSE(client->currentInterstitial());
  // Just over one pass, so the client has asked for another offer and logged the refusal's
  // message.
  StepPatiently(11);
  EXPECT_EQ(CountOf("gone.mp4"), 5u);
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("-> Get Interstitial Failed none left")));
}

TEST_F(PromoteService, AVideoLargerThanTheSettingsAllowIsNeitherHeldNorStored) {
  const std::string url = m_server.Url();
  std::atomic<int> asked = 0;
  m_server.Handle(OFFER_PATH, [&](const Server::Request&) {
    const int count = ++asked;
    return Server::Reply{200, VideoOffer(url, count == 1 ? "clips/large.mp4" : "clips/endless.mp4")};
  });
  // One byte over the limit of 1 MiB set below: 1,048,577 against 1,048,576.
  m_server.Serve("clips/large.mp4", std::string((1 << 20) + 1, 'v'));
  m_server.Serve("clips/endless.mp4", std::string(1000, 'v'));
  // The 1,000 bytes are repeated 100,000 times, about 100 MB, with no length announced. The limit
  // must therefore be applied to the bytes as they arrive, not just to the header.
  m_server.Misbehave("clips/endless.mp4", {.omitsLength = true, .repeats = 100'000});
  UseServer();
  baselib::SettingAsset& settings = *baselib::SettingReader::ScriptableObject();
  // The settings object is shared by the whole process, so a copy is taken here and put back at
  // the end; otherwise the small limit would carry over into later tests.
  const baselib::SettingAsset original = settings;
  settings.VideoSizeLimitMiB = 1;
  StartClient();
  // The second video is requested only after the first offer has been dealt with, so this wait
  // covers both.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("clips/endless.mp4") == 1; }));
  StepPatiently(2);
  for (const char* video : {"clips/large.mp4", "clips/endless.mp4"}) {
    EXPECT_FALSE(IsFile(Client::GetVideoFullLocalPath(url + video))) << video;
  }
  settings = original;
}

/// The files of the video folder, by name.
std::vector<std::string> CachedVideos() {
  std::vector<std::string> names;
  // Throws if the folder is missing, so call it once a video has been stored.
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent() / Client::VIDEO_FOLDER)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; both name lists are sorted so that they can be compared.
  std::ranges::sort(names);
  return names;
}

// Cached files are named by a hash, so the expected names come from the client's own naming
// function.
std::vector<std::string> VideoNames(const std::string& url, std::initializer_list<const char*> videos) {
  std::vector<std::string> names;
  for (const char* video : videos) {
    names.push_back(std::filesystem::path(Client::GetVideoShortLocalPath(url + video)).filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// A server may name a new address in every offer: a video stays only while an offer that it belongs to is held.
TEST_F(PromoteService, TheVideoFolderKeepsOnlyTheVideosOfTheOffersHeld) {
  const std::string url = m_server.Url();
  // Left by an earlier start, whose offers are gone.
  WriteFile(Folders::Persistent() / Client::GetVideoShortLocalPath(url + "clips/old.mp4"), std::string(5000, 'o'));
  std::atomic<int> asked = 0;
  m_server.Handle(OFFER_PATH, [&](const Server::Request&) {
    // Each request gets a new address: clips/1.mp4, then clips/2.mp4, and so on.
    return Server::Reply{200, VideoOffer(url, fmt::format("clips/{}.mp4", ++asked))};
  });
  for (int clip = 1; clip <= 3; ++clip) m_server.Serve(fmt::format("clips/{}.mp4", clip), std::string(5000, 'v'));
  UseServer();
  const Ref<Client> client = StartClient();
  const auto stored = [&](const char* video) {
    return test::StepUntilThreadsGive([&] { return IsFile(Client::GetVideoFullLocalPath(url + video)); });
  };
  ASSERT_TRUE(stored("clips/2.mp4"));
  // The two offers held account for both files; the old one has been removed.
  EXPECT_EQ(CachedVideos(), VideoNames(url, {"clips/1.mp4", "clips/2.mp4"}));

  // Shown and let go: the next offer's video takes its place.
  ASSERT_TRUE(client->isInterstitialReady());
  // Lets go of the offer for clips/1.mp4. That makes room for a third offer, and the first video
  // has to go.
  client->SetCurrentInterstitial();
  ASSERT_TRUE(stored("clips/3.mp4"));
  EXPECT_EQ(CachedVideos(), VideoNames(url, {"clips/2.mp4", "clips/3.mp4"}));
}

TEST_F(PromoteService, ReportsGoOutSignedFiveAPass) {
  std::mutex lock;
  std::vector<Json> reports;
  m_server.Handle(REPORT_PATH, [&](const Server::Request& request) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), CONTENT_TYPE);
    // The signature is the MD5 of the body exactly as sent, followed by the package name. A body
    // changed after signing, even in its spacing, would not match.
    EXPECT_EQ(request.headers.at("sign"), Md5Hex(request.body + PACKAGE));
    const std::scoped_lock hold(lock);
    reports.push_back(Json::Parse(request.body));
    return Server::Reply{200, "{}"};
  });
  UseServer();
  const Ref<Client> client = StartClient();
  for (int i = 0; i < 12; ++i) {
    // The picture id contains "+++", the mark that separates reports in the stored queue; it must
    // arrive unchanged.
    client->ReportAd(fmt::format("app.{}", i), "show", "pic+++url", "inner", "inter", "inner", "entry", "video", "vid",
                     "picture");
  }
  const auto count = [&] {
    const std::scoped_lock hold(lock);
    return reports.size();
  };
  std::vector<double> passes;
  // Twelve reports at five a pass leave as 5, 5 and 2. The time of each total is noted to measure
  // the gap between passes.
  for (const std::size_t total : {5u, 10u, 12u}) {
    ASSERT_TRUE(StepInStepWithServer([&] { return count() == total; }));
    passes.push_back(Time::Now());
  }
  EXPECT_NEAR(passes[1] - passes[0], 10, 0.5);
  EXPECT_NEAR(passes[2] - passes[1], 10, 0.5);
  EXPECT_TRUE(Client::ReportQueue().empty());
  // The stored copy of the queue is cleared a little after the last report leaves, hence a wait
  // and not a plain check.
  EXPECT_TRUE(StepInStepWithServer([] { return Preferences::GetString(Client::MORE_GAME_REPORT_EVENT).empty(); }));

  // Held to the end of the test, because first refers into the vector that the handler appends to.
  const std::scoped_lock hold(lock);
  const Json& first = reports.front();
  EXPECT_THAT(KeysOf(first),
              ElementsAre("udid", "appId", "promoteAppId", "deviceType", "channel", "version", "actionType", "adSource",
                          "adShowType", "entranceSource", "pictureId", "videoName", "videoId", "pictureName",
                          "adLocation", "localTime", "localTimeZone"));
  EXPECT_EQ(first["udid"].AsText(), DEVICE);
  EXPECT_EQ(first["appId"].AsText(), PACKAGE);
  EXPECT_EQ(first["promoteAppId"].AsText(), "app.0");
  EXPECT_EQ(first["deviceType"].AsText(), "IOS");
  EXPECT_EQ(first["channel"].AsText(), CHANNEL);
  EXPECT_EQ(first["version"].AsText(), std::string(Application::Version()));
  EXPECT_EQ(first["actionType"].AsText(), "show");
  EXPECT_EQ(first["pictureId"].AsText(), "pic+++url");
  EXPECT_EQ(first["entranceSource"].AsText(), "entry");
  const DateTime::Calendar now = WallClock::Now().ToCalendar();
  EXPECT_THAT(first["localTime"].AsText(), HasSubstr(fmt::format("{:04}-{:02}-{:02} ", now.year, now.month, now.day)));
  // Compares the length with a sample, so each part must be padded with zeros to its full width.
  EXPECT_EQ(first["localTime"].AsText().size(), std::string("2026-01-01 00:00:00").size());
  EXPECT_EQ(first["localTimeZone"].AsText(), "+00:00");
  // First in, first out: the last report queued is the last to arrive.
  EXPECT_EQ(reports.back()["promoteAppId"].AsText(), "app.11");
}

TEST_F(PromotePlatform, ReportsMadeOfflineAreSentAfterARestart) {
  // The first run, offline: the reports are stored and the app closes. It forks before any server thread runs.
  std::fflush(nullptr);
  // Output is flushed just before, since fork copies the buffers and both processes could then
  // print the same text. The child stands for a whole run of the app: its memory dies with it, and
  // the files it wrote are what the parent's client finds.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Network::SetReachability(Reachability::NotReachable);
    UseOrigins("http://127.0.0.1:9", "http://127.0.0.1:9");
    const Ref<Client> client = StartClient();
    client->ReportAd("first.app", "show", "a+++b", "inner", "inter", "inner", "", "", "", "");
    client->ReportAd("second.app", "click", "c", "inner", "inter", "inner", "", "", "", "");
    // Longer than one pass, so the client has had its chance to send and must have kept both
    // reports.
    test::StepSeconds(12);
    const bool isKept = Client::ReportQueue().size() == 2;
    Application::Close();
    // Leaves without running the test framework's teardown a second time in the copied process.
    // The exit code carries the result to the parent.
    _exit(isKept ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_THAT(ReadFile(Folders::Persistent() / "preferences.json"), HasSubstr("first.app"));

  // The next run, online.
  Server server;
  std::vector<std::string> bodies;
  std::mutex lock;
  server.Handle(REPORT_PATH, [&](const Server::Request& request) {
    EXPECT_EQ(request.headers.at("sign"), Md5Hex(request.body + PACKAGE));
    const std::scoped_lock hold(lock);
    bodies.push_back(request.body);
    return Server::Reply{200, "{}"};
  });
  UseOrigins(server.Url(), server.Url());
  ASSERT_TRUE(StartClient());
  // Sent, and the emptied queue stored at the end of the pass.
  ASSERT_TRUE(StepInStepWithServer([&] {
    // Both conditions are read under the lock, because the handler may be adding a body at that
    // moment.
    const std::scoped_lock hold(lock);
    return bodies.size() == 2 && Preferences::GetString(Client::MORE_GAME_REPORT_EVENT).empty();
  }));
  const std::scoped_lock hold(lock);
  EXPECT_EQ(Json::Parse(bodies[0])["promoteAppId"].AsText(), "first.app");
  // The separator inside the picture id has come through storage without splitting the report in
  // two.
  EXPECT_EQ(Json::Parse(bodies[0])["pictureId"].AsText(), "a+++b");
  EXPECT_EQ(Json::Parse(bodies[1])["actionType"].AsText(), "click");
}

TEST_F(PromoteService, AFullQueueDropsTheOldestAndStoredPiecesComeBackInOrder) {
  // Seven plus signs are two separators and one left over. The empty piece between the separators
  // is dropped, and the spare sign stays at the front of the second report.
  Preferences::SetString(Client::MORE_GAME_REPORT_EVENT, "{\"n\":1}+++++++{\"n\":2}+++");
  const Ref<Client> client = StartClient();
  EXPECT_THAT(Client::ReportQueue(), ElementsAre("{\"n\":1}", "+{\"n\":2}"));
  for (int i = 0; i < Client::SaveMaxNum; ++i) {
    client->ReportAd(std::to_string(i), "show", "", "", "", "", "", "", "", "");
  }
  // Two restored reports and 2,000 new ones would make 2,002. The two oldest, the restored ones,
  // are dropped, so the report numbered 0 is now at the front.
  ASSERT_EQ(Client::ReportQueue().size(), 2000u);
  EXPECT_EQ(Json::Parse(Client::ReportQueue().front())["promoteAppId"].AsText(), "0");
  // Going to the background stores the queue.
  Application::SetPaused(true);
  const std::string stored = Preferences::GetString(Client::MORE_GAME_REPORT_EVENT);
  EXPECT_TRUE(stored.starts_with("{\"udid\""));
  EXPECT_TRUE(stored.ends_with("}+++"));
  // Each of the 2,000 reports is followed by a separator, so splitting gives one more piece, an
  // empty one at the end.
  EXPECT_EQ(baselib::Split(stored, "+++").size(), 2001u);
}

/// Servers that fail in every way: each of these must leave the game running, with its frames and without an
/// exception, and cache nothing that it should not.
TEST_F(PromoteService, ABrokenServerNeverStallsAFrameOrCrashes) {
  const std::string url = m_server.Url();
  // A picture that the game could read, if a server could make it look at files.
  const std::string secret = "file://" + (test::TemporaryFolder() / "secret.png").string();
  WriteFile(test::TemporaryFolder() / "secret.png", Png(100));
  // The list itself is valid, but each picture address in it fails in its own way: no picture
  // data, too narrow, a file address, a path ending in a slash, a redirect to a file, and nothing
  // there.
  m_server.Handle(ICONS_PATH, [=](const Server::Request&) {
    return Server::Reply{200, fmt::format(R"({{"act":1,"data":{{"appInfo":[)"
                                          R"({{"lowIconUrl":"{0}junk.png","highIconUrl":"{0}narrow.png"}},)"
                                          R"({{"lowIconUrl":"{1}","highIconUrl":"{0}pics/"}},)"
                                          R"({{"lowIconUrl":"{0}jump.png","highIconUrl":"{0}missing.png"}}]}}}})",
                                          url, secret)};
  });
  m_server.Serve("junk.png", "not a picture at all");
  m_server.Serve("narrow.png", Png(64));
  m_server.Serve("pics/", Png(100));
  // The redirect points at a readable picture of good size, so a client that followed it would end
  // up with a texture and fail the check below.
  m_server.Handle("jump.png", [=](const Server::Request&) { return Server::Reply{302, "", {{"Location", secret}}}; });
  std::atomic<int> offers = 0;
  m_server.Handle(OFFER_PATH, [&](const Server::Request&) {
    // Four kinds of failure in turn: an offer without its link, a server error, an act of the
    // wrong type and a body that is not JSON.
    switch (++offers) {
      case 1:
        return Server::Reply{200, R"({"act":1,"data":{"appName":"no link"}})"};
      case 2:
        return Server::Reply{500, "the server is down"};
      case 3:
        return Server::Reply{200, R"({"act":[1]})"};
      default:
        return Server::Reply{200, "<html>"};
    }
  });
  // Holds back the offer answers until Release(), so the first request stays open while frames go
  // on.
  m_server.Misbehave(OFFER_PATH, {.staysSilent = true});
  UseServer();
  const Ref<Client> client = StartClient();

  // The first offer request hangs. Frames go on meanwhile: a frame that waited for it would only have ended with the
  // request's time limit, which is logged.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf(OFFER_PATH) == 1; }));
  StepPatiently(1);
  // A failed request is logged in an entry that begins with its address, so counting those entries
  // counts the failures.
  const auto offerFailures = [&] {
    return std::ranges::count_if(test::LoggedLines(),
                                 [&](const std::string& line) { return line.starts_with(url + OFFER_PATH); });
  };
  EXPECT_EQ(offerFailures(), 0);
  m_server.Release();
  // Four offer requests need several passes, by which time the last picture has been tried as
  // well.
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return offers >= 4 && CountOf("missing.png") == 1; }));
  StepPatiently(1);
  EXPECT_GE(offerFailures(), 4);
  // More games are allowed on the strength of the list alone, even though none of its pictures can
  // be used.
  EXPECT_TRUE(appshell::OVChannelUtils::IsAllowMoreGame());
  EXPECT_FALSE(client->isInterstitialReady());
  for (const std::string& picture : {url + "junk.png", url + "narrow.png", url + "jump.png", url + "pics/", secret}) {
    EXPECT_FALSE(client->GetTexture(picture)) << picture;
  }
  EXPECT_FALSE(IsFile(Folders::Persistent() / "more_game"));
  // IsFile() would be false for a folder too. This check shows that the folder was not even
  // created.
  EXPECT_FALSE(std::filesystem::exists(Folders::Persistent() / "more_game"));
  // Each picture was asked for once: one that failed is not asked for again in this run.
  StepPatiently(1);
  // The file address is missing from this list because a request for it would not reach the server
  // and could not be counted.
  for (const char* path : {"junk.png", "narrow.png", "pics/", "jump.png", "missing.png"}) {
    EXPECT_EQ(CountOf(path), 1u) << path;
  }
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("<- MOREGAME: HTTP status 500 the server is down")));
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr(url + OFFER_PATH + "\n-> ")));
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("Could not decode the picture at " + url + "junk.png")));
}

TEST_F(PromoteService, AServerThatIsNotThereIsAskedAgainEveryPass) {
  std::string gone;
  {
    // The server lives just for this block. Its address is real, but nothing listens there
    // afterwards.
    Server closed;
    gone = closed.Url();
  }
  UseOrigins(gone, gone);
  const Ref<Client> client = StartClient();
  client->ReportAd("lost.app", "show", "", "", "", "", "", "", "", "");
  StepInStepWithServerFor(21);
  // A connection that fails settles nothing, so the question stays open.
  EXPECT_FALSE(appshell::OVChannelUtils::IsAllowMoreGame());
  // A report whose send failed is lost.
  EXPECT_TRUE(Client::ReportQueue().empty());
  const auto failures = std::ranges::count_if(
      test::LoggedLines(), [&](const std::string& line) { return line.starts_with(gone + "promote_app/more"); });
  // Passes at about 0, 10 and 20 seconds fall within the 21 stepped, one failure each.
  EXPECT_EQ(failures, 3);

  Network::SetReachability(Reachability::NotReachable);
  // One full pass, so the check for a network comes round at least once after it has gone.
  StepPatiently(10);
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("Internet not reachable!")));
}

TEST_F(PromoteService, CachedPicturesExpireAfterADayAndVanishedOnesAreForgotten) {
  const std::string url = m_server.Url();
  m_server.Serve("icons/fresh.png", Png(120));
  const std::filesystem::path folder = Folders::Persistent() / "more_game";
  std::filesystem::create_directories(folder);
  const auto seed = [&](const std::string& name, double hoursOld) {
    WriteFile(folder / name, Png(90));
    // The age is set through the file's modification time. last_write_time() takes a time of the
    // file clock, whose epoch may differ from the system clock's, hence the conversion through
    // Unix seconds.
    const std::chrono::duration<double> written(WallClock::UtcNow().UnixSeconds() - hoursOld * 3600);
    const std::chrono::system_clock::time_point time(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(written));
    std::filesystem::last_write_time(folder / name, std::chrono::file_clock::from_sys(time));
  };
  // At 23 and 25 hours the two files lie on either side of the one-day limit.
  seed("young.png", 23);
  seed("fresh.png", 25);
  // The third entry has no file behind it and the fourth has no separator; both are dropped when
  // the client starts.
  Preferences::SetString(Client::CACHE_KEY, fmt::format("{0}icons/young.png|{1}/young.png\n"
                                                        "{0}icons/fresh.png|{1}/fresh.png\n"
                                                        "{0}icons/deleted.png|{1}/deleted.png\n"
                                                        "broken line\n",
                                                        url, folder.string()));
  UseServer();
  const Ref<Client> client = StartClient();
  // Written back in order of address, so fresh comes before young although it was stored after it.
  // The expired entry stays in the table: age matters only when the picture is asked for.
  EXPECT_EQ(Preferences::GetString(Client::CACHE_KEY),
            fmt::format("{0}icons/fresh.png|{1}/fresh.png\n{0}icons/young.png|{1}/young.png\n", url, folder.string()));

  const std::shared_ptr<Texture> young = client->GetTexture(url + "icons/young.png");
  ASSERT_TRUE(young);
  EXPECT_EQ(young->Width(), 90);
  // An expired picture counts as absent, and asking for it starts a new download.
  EXPECT_FALSE(client->GetTexture(url + "icons/fresh.png"));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return CountOf("icons/fresh.png") == 1; }));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return client->GetTexture(url + "icons/fresh.png") != nullptr; }));
  // The old file was 90 wide and the served one is 120, so the width proves that the file was
  // replaced.
  EXPECT_EQ(client->GetTexture(url + "icons/fresh.png")->Width(), 120);
  EXPECT_EQ(CountOf("icons/young.png"), 0u);
}

TEST_F(PromoteService, FilesPastTheReadBoundAreRefusedUnread) {
  // Sparse, each takes no room on disk; read whole, each would take more memory than anything the game keeps.
  const auto makeLong = [](const std::filesystem::path& path) {
    CreateParentFolder(path);
    WriteFile(path, "");
    // Extends the empty file to one byte past the bound without writing any data.
    std::filesystem::resize_file(path, MAX_READ_BYTES + 1);
  };
  const std::filesystem::path folder = Folders::Persistent() / "more_game";
  const std::string picture = m_server.Url() + "icons/long.png";
  // Made before the client starts, because an entry whose file is missing would be forgotten at
  // the start.
  makeLong(folder / "long.png");
  Preferences::SetString(Client::CACHE_KEY, fmt::format("{}|{}/long.png\n", picture, folder.string()));
  UseServer();
  const Ref<Client> client = StartClient();

  const std::string picasso = "https://images.test/app/long.png";
  const std::filesystem::path other = test::TemporaryFolder();
  // Four separate readers share the one bound: the icon cache, the cache of the native picture
  // loader, asset bundles and the resources manifest.
  const std::vector<std::pair<std::filesystem::path, std::function<bool()>>> readers = {
      {folder / "long.png", [&] { return client->GetTexture(picture) != nullptr; }},
      {NativeCachedFile::PICASSO_ROOT() + NativeCachedFile::GetPicassoKey(picasso) + ".1",
       [&] { return NativeCachedFile::GetPicassoTexture(picasso) != nullptr; }},
      {other / "bundle", [&] { return AssetBundle::LoadFromFile(other / "bundle") != nullptr; }},
      {other / "manifest", [&] { return packs::ResourcesManifestRawData::Load(other / "manifest") != nullptr; }},
  };
  for (const auto& [path, read] : readers) {
    makeLong(path);
    // Remembers how long the log is, so that only the lines written by this reader are searched;
    // an earlier reader's message cannot stand in for it.
    const size_t before = test::LoggedLines().size();
    EXPECT_FALSE(read()) << path;
    const std::vector<std::string> logged(test::LoggedLines().begin() + static_cast<std::ptrdiff_t>(before),
                                          test::LoggedLines().end());
    EXPECT_THAT(logged, Contains(HasSubstr(fmt::format("More than {} bytes", MAX_READ_BYTES)))) << path;
  }
}

// A picture larger than any that the cache keeps is not kept, and one found there is damaged: a small file can hold a
// picture of 16384 pixels square, which takes 1 GiB decoded.
TEST_F(PromoteService, PicturesLargerThanAnyThatTheCacheKeepsAreNeitherKeptNorRead) {
  const std::filesystem::path folder = Folders::Persistent() / "more_game";
  const std::string url = m_server.Url();
  const std::string picasso = "https://images.test/app/wide.png";
  const std::string picassoFile = NativeCachedFile::PICASSO_ROOT() + NativeCachedFile::GetPicassoKey(picasso) + ".1";
  Preferences::SetString(Client::CACHE_KEY, fmt::format("{0}cached.png|{1}/cached.png\n", url, folder.string()));
  // One pixel over on either side is too large, however small the area. The third picture sits
  // exactly at the limit and is kept.
  m_server.Serve("wide.png", Png(Bitmap::LARGEST_KEPT_SIDE + 1, 1));
  m_server.Serve("tall.png", Png(100, Bitmap::LARGEST_KEPT_SIDE + 1));
  m_server.Serve("widest.png", Png(Bitmap::LARGEST_KEPT_SIDE, 1));
  CreateParentFolder(folder / "cached.png");
  // An empty file is enough to keep the entry alive through the start; the loop below writes the
  // real contents.
  WriteFile(folder / "cached.png", "");
  UseServer();
  const Ref<Client> client = StartClient();
  for (const bool isLarger : {false, true}) {
    SCOPED_TRACE(isLarger);
    const std::string bytes = Png(isLarger ? Bitmap::LARGEST_KEPT_SIDE + 1 : Bitmap::LARGEST_KEPT_SIDE, 1);
    // Overwritten while the client runs. The first pass writes a picture at the limit, the second
    // one pixel over, and the client must judge what is on disk at each call.
    WriteFile(folder / "cached.png", bytes);
    CreateParentFolder(picassoFile);
    WriteFile(picassoFile, bytes);
    EXPECT_EQ(client->GetTexture(url + "cached.png") != nullptr, !isLarger);
    EXPECT_EQ(NativeCachedFile::GetPicassoTexture(picasso) != nullptr, !isLarger);
  }
  // Nothing is cached under these names yet, so each call returns null and starts a download.
  for (const char* name : {"wide.png", "tall.png", "widest.png"}) EXPECT_FALSE(client->GetTexture(url + name));
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return IsFile(folder / "widest.png"); }));
  // The kept picture may arrive before the other two, so they get a further second in which they
  // could wrongly be stored.
  StepPatiently(1);
  EXPECT_FALSE(std::filesystem::exists(folder / "wide.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "tall.png"));
  EXPECT_EQ(CountOf("wide.png"), 1u);
}

TEST_F(PromoteService, VideoFilesAreNamedByAStableHashAndTheirExtension) {
  // The extension runs from the last dot of the last path segment. A dot in a folder name does not
  // count, and a dot with nothing after it gives no extension.
  const struct {
    const char* url;
    const char* extension;
  } CASES[] = {{"https://cdn.test/v/clip.mp4", ".mp4"},
               {"https://cdn.test/v/clip", ""},
               {"https://cdn.test/v/clip.", ""},
               {"https://cdn.test/v.d/clip", ""},
               {"https://cdn.test/v/a.b.webm", ".webm"}};
  for (const auto& c : CASES) {
    const std::string path = Client::GetVideoShortLocalPath(c.url);
    EXPECT_TRUE(path.ends_with(c.extension)) << path;
    // Cuts out what lies between the folder prefix and the extension, which should be the hash
    // alone.
    const std::string hash = path.substr(std::strlen("more_game/video/"),
                                         path.size() - std::strlen("more_game/video/") - std::strlen(c.extension));
    EXPECT_NO_THROW(static_cast<void>(std::stoi(hash))) << path;
    // Parsing the hash and printing it again must give the same text, so it is a plain decimal int
    // with no leading zeros; a minus sign is allowed.
    EXPECT_EQ(std::to_string(std::stoi(hash)), hash);
    // The same address must give the same name each time, or a stored video could not be found
    // again.
    EXPECT_EQ(Client::GetVideoShortLocalPath(c.url), path);
  }
  EXPECT_NE(Client::GetVideoShortLocalPath("https://cdn.test/a.mp4"),
            Client::GetVideoShortLocalPath("https://cdn.test/b.mp4"));

  // A stub of a file is no video.
  const std::string url = "https://cdn.test/v/clip.mp4";
  // Nine bytes are too few to count as a video and ten are enough.
  WriteFile(Folders::Persistent() / Client::GetVideoShortLocalPath(url), "123456789");
  EXPECT_FALSE(IsFile(Client::GetVideoFullLocalPath(url)));
  WriteFile(Folders::Persistent() / Client::GetVideoShortLocalPath(url), "1234567890");
  EXPECT_TRUE(IsFile(Client::GetVideoFullLocalPath(url)));
}

TEST_F(PromoteService, TheSessionCountsRunsThatAskForIt) {
  // Stands for four earlier runs. Starting the client makes this the fifth and stores the new
  // number at once.
  Preferences::SetInt(Client::SESSION_KEY, 4);
  const Ref<Client> client = StartClient();
  EXPECT_EQ(client->sessionId(), 5);
  EXPECT_EQ(client->sessionFlag(), "5");
  EXPECT_EQ(Preferences::GetInt(Client::SESSION_KEY), 5);
}

}  // namespace
}  // namespace commonui
