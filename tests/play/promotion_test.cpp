#include <atomic>
#include <cstdlib>
#include <thread>

#include "baselib/settings/setting_reader.h"
#include "commonui/images/web_image.h"
#include "commonui/promote/more_game_button_script.h"
#include "commonui/promote/page_view.h"
#include "commonui/promote/promote_manager.h"
#include "commonui/promote/promote_ui_manager.h"
#include "commonui/promote/promote_ui_script.h"
#include "engine/audio/audio.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/storage/safe_file.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "play.h"
#include "playtest/journeys/parent_gate.h"
#include "playtest/sight.h"
#include "support/loopback_server.h"
#include "support/shell.h"

namespace playtest {
namespace {

using commonui::PromoteManager;
using commonui::PromoteUIManager;
using testing::HasSubstr;

constexpr const char* STORE_LINK = "https://store.test/app?id=com.test.bubbles";

/// A bright poster: sky, sun and hill, so that a shot shows where the picture lies.
std::string Poster(int width, int height) {
  Bitmap poster(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = static_cast<float>(x) / width;
      // Row 0 is the bottom one.
      const float v = 1 - static_cast<float>(y) / height;
      Color color = Lerp(Color(0.43f, 0.83f, 1, 1), Color(1, 0.95f, 0.85f, 1), v);
      if (std::hypot(u - 0.7f, (v - 0.3f) * height / width) < 0.12f) color = Color(1, 0.82f, 0.25f, 1);
      if (v > 0.65f + 0.08f * std::sin(u * 6)) color = Color(0.53f, 0.85f, 0.38f, 1);
      poster.SetPixel(x, y, color);
    }
  }
  return poster.EncodePng();
}

/// Plays the part of the promotion service: it answers the icon question with "off" and hands out the offers in
/// turn, then none; their pictures and videos lie beside them.
class OfferService {
 public:
  explicit OfferService(std::vector<std::string> offers) : m_offers(std::move(offers)) {
    m_server.Handle("promote_app/more/icon_info/v1",
                    [](const auto&) { return test::LoopbackServer::Reply{.body = R"({"act":0})"}; });
    m_server.Handle("promote_app/cross/ad_info/v1", [this](const auto&) {
      const std::size_t next = m_next++;
      return test::LoopbackServer::Reply{
          .body = next < m_offers.size() ? m_offers[next] : std::string(R"({"act":0,"msg":"no more offers"})")};
    });
    m_server.Serve("pic/wide.png", Poster(960, 540));
    m_server.Serve("pic/tall.png", Poster(540, 960));
    m_server.Serve("pic/icon.png", Poster(128, 128));
  }

  std::string Url(std::string_view path) const { return m_server.Url() + std::string(path); }
  test::LoopbackServer& Server() { return m_server; }

  /// Points the game's promotion client here, and starts it unless a view is to; its loop asks again every ten
  /// seconds.
  void Connect(bool startsClient = true) const {
    std::string origin = m_server.Url();
    origin.pop_back();
    baselib::SettingReader::ScriptableObject()->PromoteServerOrigin = origin;
    if (startsClient) PromoteManager::Instance();
  }

  std::string PictureOffer(bool isWide) const {
    return fmt::format(
        R"({{"act":1,"data":{{"appLink":"{}","appName":"Bubble Bay","appId":"com.test.bubbles","materialType":"pic",)"
        R"("linkType":"1","appLaunchUrl":"","videoJumpDelay":0,"isVideoSkip":false,"icon":"{}",)"
        R"("materials":{{"pic":"{}"}}}}}})",
        STORE_LINK, Url("pic/icon.png"), Url(isWide ? "pic/wide.png" : "pic/tall.png"));
  }
  std::string VideoOffer(std::string_view video) const {
    return fmt::format(
        R"({{"act":1,"data":{{"appLink":"{}","appName":"Bubble Bay","appId":"com.test.bubbles","materialType":"vid",)"
        R"("linkType":"1","appLaunchUrl":"","videoJumpDelay":1,"isVideoSkip":true,"icon":"{}",)"
        R"("materials":{{"vid":"{}","name":"bubbles","pic":"{}","desc":"Pop the bubbles!"}}}}}})",
        STORE_LINK, Url("pic/icon.png"), Url(video), Url("pic/wide.png"));
  }

 private:
  test::LoopbackServer m_server;
  std::vector<std::string> m_offers;
  std::atomic<std::size_t> m_next = 0;
};

/// The condition, checked after a short sleep: frames then come at a pace that the loopback service keeps up with, even
/// on a busy machine, where its answers would otherwise come long after the game time that a wait allows.
void WaitForService(Player& player, std::string_view what, const std::function<bool()>& condition, float patience) {
  player.WaitUntil(
      what,
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
      },
      patience);
}

/// A real H.264 clip, made by a program of its own, since this process must not load the video libraries.
std::string MakeClip(double seconds) {
  const std::filesystem::path folder = test::TemporaryFolder();
  const std::filesystem::path maker = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "make_clip";
  test::Shell(folder, fmt::format("'{}' offer.mp4 {}", maker.string(), seconds));
  return *SafeFile::Read(folder / "offer.mp4");
}

/// Shots for a person to look at, when a folder is named for them.
void ShootIfAsked(Player& player, const std::string& name) {
  if (const char* folder = std::getenv("WUFFET_PLAY_SHOTS")) player.Shoot(fmt::format("{}/{}.png", folder, name));
}

int Reports(std::string_view action) {
  int count = 0;
  for (const std::string& report : PromoteManager::ReportQueue()) {
    count += report.find(fmt::format(R"("actionType":"{}")", action)) != std::string::npos ? 1 : 0;
  }
  return count;
}

int LinksOpened(const Player& player, std::string_view link = STORE_LINK) {
  return static_cast<int>(std::ranges::count_if(player.Events(), [link](const std::string& event) {
    return event.starts_with("platform") && event.find(link) != std::string::npos;
  }));
}

bool IsVideoCached(const OfferService& service, std::string_view video) {
  return std::filesystem::exists(PromoteManager::GetVideoFullLocalPath(service.Url(video)));
}

void WaitForPictures(Player& player) {
  WaitForService(
      player, "the pictures",
      [] {
        const auto images = Scenes::FindComponents<commonui::WebImage>();
        return std::ranges::all_of(images,
                                   [](const auto& image) { return !image->IsActiveAndEnabled() || image->texture; });
      },
      20);
}

/// A child's tap on a link out of the game opens only the parental gate; a grown-up's digits then open the link once.
void TapThroughTheGate(Player& player, const std::function<void()>& tap, const std::function<int()>& opened) {
  const std::string gate = Screen::Width() > Screen::Height() ? "ParentControlL" : "ParentControlP";
  const int before = opened();
  tap();
  player.WaitUntilShown("Container/Target");
  player.WaitUntilGone(gate + "/Mask");
  EXPECT_EQ(opened(), before);
  TapDigits(player, GateDigits());
  player.WaitUntilGone(gate);
  EXPECT_EQ(opened(), before + 1);
}

struct Shape {
  const char* suffix;
  Vec2 size;
};

TEST(PromotionOffers, APictureThenAVideoOfferPlayThroughAndTheSoundComesBack) {
  const std::string clip = MakeClip(12.7);
  for (const auto& [suffix, size] : {Shape{"L", {1280, 720}}, Shape{"P", {720, 1280}}}) {
    const bool isWide = size.x > size.y;
    // The tall screen plays in Chinese, whose stores have a "get it" control of their own.
    WriteSave("settings.yaml", fmt::format("language: {}\n", isWide ? "English" : "Chinese"));
    Play({.game = {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)}}, [&](Player& player) {
      OfferService service({});
      service.Server().Serve("vid/offer.mp4", clip);
      const std::string pictureOffer = service.PictureOffer(isWide);
      const std::string videoOffer = service.VideoOffer("vid/offer.mp4");
      service.Server().Handle("promote_app/cross/ad_info/v1", [&, calls = std::make_shared<int>(0)](const auto&) {
        const int call = (*calls)++;
        return test::LoopbackServer::Reply{.body = call == 0 ? pictureOffer : call == 1 ? videoOffer : R"({"act":0})"};
      });
      player.WaitForScene("Intro");
      EXPECT_FALSE(PromoteUIManager::ShowInterstitial());
      service.Connect();
      player.Step();
      // Reports wait in the preferences until they are sent, and the tracking service is not set.
      const int shown = Reports("show");
      const int clicked = Reports("click");
      WaitForService(
          player, "a picture offer", [] { return PromoteManager::Instance()->isInterstitialReady(); }, 30);

      // The picture slides up, and the game falls silent.
      ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
      EXPECT_FALSE(PromoteUIManager::ShowInterstitial());
      const std::string panel = fmt::format("InterstitialPanelPic_{}", suffix);
      player.WaitUntilShown(panel);
      player.Wait(0.3f);
      WaitForPictures(player);
      EXPECT_EQ(Audio::Volume(), 0);
      EXPECT_EQ(Reports("show"), shown + 1);
      EXPECT_EQ(IsShown("Get/En"), isWide);
      EXPECT_EQ(IsShown("Get/Zh"), !isWide);
      ShootIfAsked(player, fmt::format("offer_picture_{}", suffix));

      // A tap on "get it" reports the click and closes the offer, and a grown-up opens the store from the gate that
      // it leaves; a second tap while it slides away opens nothing more.
      TapThroughTheGate(
          player,
          [&] {
            player.Tap("Container/Get");
            player.Tap("Container/Get");
            player.WaitUntilGone(panel);
            EXPECT_EQ(Reports("click"), clicked + 1);
          },
          [&] { return LinksOpened(player); });
      EXPECT_EQ(LinksOpened(player), 1);
      player.PressKey("Escape");
      EXPECT_EQ(Audio::Volume(), 1);

      // The video offer comes on the client's next round, and waits until its video is in the cache.
      WaitForService(
          player, "the video in the cache", [&] { return IsVideoCached(service, "vid/offer.mp4"); }, 45);
      ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
      const std::string videoPanel = fmt::format("InterstitialPanelVid_{}", suffix);
      player.WaitUntilShown(videoPanel);
      EXPECT_EQ(FindObject("Clock/Seconds")->GetComponent<Label>()->text, "30");
      player.Wait(1.2f);
      WaitForPictures(player);
      EXPECT_EQ(FindObject("Clock/Seconds")->GetComponent<Label>()->text, "11");
      EXPECT_EQ(Audio::Volume(), 0);
      player.Wait(5);
      ShootIfAsked(player, fmt::format("offer_video_{}", suffix));

      // Its sound goes off and on again, whatever the game's volume.
      const Ref<VideoPlayer> video = FindObject("@VideoPlayer")->GetComponent<VideoPlayer>();
      player.Tap("Video/Sound");
      player.Wait(0.3f);
      EXPECT_TRUE(video->mute);
      EXPECT_TRUE(IsShown("Sound/Mark"));
      player.Tap("Video/Sound");
      player.Wait(0.3f);
      EXPECT_FALSE(video->mute);

      // A tap on the video opens the store behind the gate, and the video plays on.
      TapThroughTheGate(
          player, [&] { player.Tap("Video/TapArea"); }, [&] { return LinksOpened(player); });
      player.PressKey("Escape");
      EXPECT_TRUE(IsShown("Video/Display"));

      // Skip, then the card: its close control ends the offer.
      player.Tap("Video/Skip");
      player.WaitUntilShown("Card/Board");
      EXPECT_EQ(Audio::Volume(), 1);
      WaitForPictures(player);
      ShootIfAsked(player, fmt::format("offer_card_{}", suffix));
      player.Tap("Board/Close");
      player.WaitUntilGone(videoPanel);
      EXPECT_EQ(Reports("show"), shown + 2);
      EXPECT_EQ(Reports("click"), clicked + 2);
    });
  }
}

TEST(PromotionOffers, AVideoThatDoesNotPlayStillLeavesByTheCard) {
  Play({}, [](Player& player) {
    OfferService service({});
    service.Server().Serve("vid/broken.mp4", std::string(4000, 'x'));
    service.Server().Serve("vid/lost.mp4", test::SampleBytes(4000));
    const std::vector<std::string> offers{service.VideoOffer("vid/broken.mp4"), service.VideoOffer("vid/lost.mp4")};
    service.Server().Handle("promote_app/cross/ad_info/v1", [offers, calls = std::make_shared<int>(0)](const auto&) {
      const int call = (*calls)++;
      return test::LoopbackServer::Reply{.body = call < 2 ? offers[call] : R"({"act":0})"};
    });
    player.WaitForScene("Intro");
    service.Connect();
    WaitForService(
        player, "both videos in the cache",
        [&] { return IsVideoCached(service, "vid/broken.mp4") && IsVideoCached(service, "vid/lost.mp4"); }, 55);

    // Bytes that are no video, then a file that has gone from the cache by the time the offer shows.
    for (const bool isLost : {false, true}) {
      SCOPED_TRACE(isLost ? "lost" : "broken");
      ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
      // The player opens its file in the next frame.
      if (isLost) std::filesystem::remove(PromoteManager::GetVideoFullLocalPath(service.Url("vid/lost.mp4")));
      player.WaitUntilShown("Card/Board");
      EXPECT_FALSE(IsShown("Video/Display"));
      EXPECT_EQ(Audio::Volume(), 1);
      player.Tap("Board/Close");
      player.WaitUntilGone("InterstitialPanelVid_L");
    }
    EXPECT_EQ(player.CountEvents("log error Video Play Error===>"), 2);
  });
}

/// The page's data, which nothing in the game fills: three banners and two lines, whose pictures lie on the service.
std::shared_ptr<commonui::MoreGameDataModel> PageData(OfferService& service) {
  auto data = std::make_shared<commonui::MoreGameDataModel>();
  for (int i = 0; i < 3; ++i) {
    const std::string banner = fmt::format("pic/banner{}.png", i);
    service.Server().Serve(banner, Poster(1280, 474));
    data->appBannerData.push_back({{.appName = fmt::format("Banner {}", i),
                                    .icon = service.Url("pic/icon.png"),
                                    .banPic = service.Url(banner),
                                    .launchUrl = fmt::format("{}&banner={}", STORE_LINK, i)}});
  }
  for (const char* name : {"Bubble Bay", "Cloud Castle"}) {
    data->appTableData.push_back({{.desc = "Pop, build and play!",
                                   .appName = name,
                                   .icon = service.Url("pic/icon.png"),
                                   .launchUrl = fmt::format("{}&row={}", STORE_LINK, name)}});
  }
  return data;
}

/// The page over the title, with its entry shown, its pictures still to come.
Ref<commonui::PromoteUIScript> ShowPage(Player& player, OfferService& service) {
  player.WaitForScene("Intro");
  service.Connect();
  PromoteManager::mMoreGameData = PageData(service);
  const Ref<commonui::PromoteUIScript> page = Template<commonui::PromoteUIScript>::Find("PromotePage").Instantiate();
  page->OpenP1(false);
  player.Step();
  return page;
}

/// Opens the page from its entry once every picture has come.
void OpenPage(Player& player) {
  WaitForService(
      player, "every picture",
      [] {
        const auto has = [](const commonui::DisplayModel& dm) { return dm.banner && dm.icon; };
        return std::ranges::count_if(PromoteManager::Instance()->GetBanners(), has) == 3;
      },
      20);
  player.Tap("MoreGameButton/En");
  player.WaitUntilShown("Table/TableItem");
  player.Wait(0.5f);
}

TEST(PromotionPage, ItOpensFromItsEntryAndTurnsItsBannersEveryThreeSeconds) {
  for (const auto& [suffix, size] : {Shape{"L", {1280, 720}}, Shape{"P", {720, 1280}}}) {
    Play({.game = {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)}}, [&](Player& player) {
      OfferService service({});
      const Ref<commonui::PromoteUIScript> page = ShowPage(player, service);
      page->OpenP1(false);
      EXPECT_EQ(Scenes::FindComponents<commonui::MoreGameButtonScript>().size(), 1u);

      // Until the pictures have come, the entry opens the maker's page instead.
      TapThroughTheGate(
          player, [&] { player.Tap("MoreGameButton/En"); },
          [&] { return LinksOpened(player, "wuffethaven.example/games"); });
      player.PressKey("Escape");
      OpenPage(player);
      EXPECT_FALSE(IsShown("MoreGameButton/En"));

      // The strip turns one page in each three seconds, and from the last back to the first.
      const Ref<commonui::PageView> strip = page->BannerPages();
      ASSERT_TRUE(strip);
      EXPECT_EQ(strip->totalPage(), 2);
      const int first = strip->currentPage();
      player.WaitUntil(
          "a turn", [&] { return strip->currentPage() != first; }, 3.2f);
      const double turned = Time::Now();
      std::vector<int> pages{strip->currentPage()};
      for (int turn = 0; turn < 3; ++turn) {
        const int current = strip->currentPage();
        player.WaitUntil(
            "the next turn", [&] { return strip->currentPage() != current; }, 3.2f);
        pages.push_back(strip->currentPage());
      }
      EXPECT_NEAR(Time::Now() - turned, 9, 0.1);
      for (std::size_t i = 1; i < pages.size(); ++i) EXPECT_EQ(pages[i], (pages[i - 1] + 1) % 3);
      WaitForPictures(player);
      player.Wait(1);
      ShootIfAsked(player, fmt::format("promotion_page_{}", suffix));

      // A line opens its game's store page.
      const std::vector<Ref<Object>> rows = Object::FindAll("Table/TableItem");
      ASSERT_EQ(rows.size(), 2u);
      TapThroughTheGate(
          player, [&] { player.Tap(*rows[1]->FindChild("Install")); },
          [&] { return LinksOpened(player, "row=Cloud Castle"); });
      player.PressKey("Escape");

      player.Tap("P2/Close");
      player.WaitUntilGone("P2");
      player.WaitUntilGone("PromotePage/Background");
      EXPECT_EQ(player.CountEvents("sound close"), 1);
    });
  }
}

/// Whatever on the page leads to a store or a web page opens only the gate, whole on the screen and drawn in front of
/// the page, however few units the page's canvas has; the grown-up's digits then open the link.
TEST(PromotionPage, EveryLinkOnItOpensOnlyTheGateInFrontOfIt) {
  enum class Tap { Entry, Line, Banner };
  struct Case {
    const char* name;
    Tap tap;
    Vec2 size;
    const char* link;
  };
  for (const auto& [name, tap, size, link] : {
           Case{"entry_before_the_pictures", Tap::Entry, {1024, 768}, "wuffethaven.example/games"},
           Case{"line", Tap::Line, {1280, 720}, "row=Bubble Bay"},
           Case{"banner", Tap::Banner, {1680, 720}, "&banner="},
       }) {
    SCOPED_TRACE(name);
    Play({.game = {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y)}}, [&](Player& player) {
      OfferService service({});
      const Ref<commonui::PromoteUIScript> page = ShowPage(player, service);
      if (tap != Tap::Entry) OpenPage(player);
      TapThroughTheGate(
          player,
          [&] {
            switch (tap) {
              case Tap::Entry:
                player.Tap("MoreGameButton/En");
                break;
              case Tap::Line:
                player.Tap(*Object::FindAll("Table/TableItem").front()->FindChild("Install"));
                break;
              case Tap::Banner:
                player.Tap("Root/Banners");
                break;
            }
            player.WaitUntilShown("Container/Target");
            player.WaitUntilGone("ParentControlL/Mask");
            const std::optional<Rect> board = ScreenRectOf(*FindObject("Container/Board"));
            ASSERT_TRUE(board);
            EXPECT_TRUE(IsOnScreen(board->min) && IsOnScreen(board->max))
                << board->min.x << "," << board->min.y << " to " << board->max.x << "," << board->max.y;
            const std::vector<Ref<Canvas>> drawn = Canvas::InUse();
            const auto rank = [&](const Object& object) {
              return std::ranges::find(drawn, object.GetComponentInParents<Canvas>()) - drawn.begin();
            };
            EXPECT_GT(rank(*FindObject("Container/Board")), rank(page->Owner()));
            if (tap == Tap::Entry) EXPECT_FALSE(IsShown("P2"));
            ShootIfAsked(player, fmt::format("promotion_gate_{}", name));
          },
          [&] { return LinksOpened(player, link); });
      EXPECT_EQ(player.CountEvents("platform 1 "), 1);
    });
  }
}

TEST(PromotionEntry, AsShippedTheTitleHasNoMoreGamesIcon) {
  Play([](Player& player) {
    player.WaitForScene("Intro");
    player.Wait(1);
    EXPECT_FALSE(IsShown("MoreGamesIcon"));
    EXPECT_EQ(player.CountEvents("platform 145"), 0);
  });
}

TEST(PromotionEntry, TheIconOpensTheMoreGamesDialogOnlyBehindTheGate) {
  Play([](Player& player) {
    OfferService service({});
    service.Server().Serve("pic/bubbles.png", Poster(160, 160));
    const std::string icons = fmt::format(
        R"({{"act":1,"data":{{"appInfo":[{{"markType":"ad","roundAngle":40,"highIconUrl":"{0}","lowIconUrl":"{0}",)"
        R"("appLaunchUrl":"{1}","appName":"Bubble Bay"}}]}}}})",
        service.Url("pic/bubbles.png"), STORE_LINK);
    // The answer waits until the icon has shown the default: on a busy machine it could otherwise come before the
    // icon's first frame, which would then fetch the server's icon at once. A failed run still gets it in the end.
    const auto isAnswering = std::make_shared<std::atomic<bool>>(false);
    service.Server().Handle("promote_app/more/icon_info/v1", [icons, isAnswering](const auto&) {
      for (int wait = 0; wait < 3000 && !*isAnswering; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return test::LoopbackServer::Reply{.body = icons};
    });
    // The icon starts the client itself.
    service.Connect(false);
    player.WaitForScene("Intro");
    player.WaitUntilShown("MoreGamesIcon");
    player.Step();
    const std::int64_t firstTurn = (Time::Frame() / 600 + 1) * 600;
    EXPECT_EQ(player.CountEvents("platform 145 \"moregame_butt_main_entry\""), 1);
    const Ref<commonui::WebImage> icon = FindObject("MoreGamesIcon")->GetComponent<commonui::WebImage>();
    EXPECT_EQ(icon->texture, PromoteManager::Instance()->defaultIcon());
    EXPECT_TRUE(IsShown("MoreGamesIcon/AdCornerMark"));
    *isAnswering = true;

    // The server's icon takes the default's place at a turn of ten seconds.
    WaitForService(
        player, "the server's icon", [&] { return icon->texture != PromoteManager::Instance()->defaultIcon(); }, 45);
    EXPECT_GE(Time::Frame(), firstTurn);
    WaitForPictures(player);
    ShootIfAsked(player, "more_games_icon");

    // A child's digits shake the gate; a grown-up's open the dialog and count the click.
    player.Tap("MoreGamesIcon");
    player.WaitUntilShown("Container/Target");
    player.WaitUntilGone("ParentControlL/Mask");
    const std::vector<int> digits = GateDigits();
    ASSERT_EQ(digits.size(), 3u);
    std::vector<int> wrong;
    for (int digit : digits) wrong.push_back((digit + 1) % 10);
    TapDigits(player, wrong);
    player.Wait(0.5f);
    EXPECT_EQ(player.CountEvents("sound wrong"), 1);
    EXPECT_EQ(player.CountEvents("platform 25 "), 0);
    TapDigits(player, digits);
    player.WaitUntilGone("ParentControlL");
    EXPECT_EQ(player.CountEvents("platform 25 "), 1);
    EXPECT_EQ(player.CountEvents("platform 146 \"moregame_butt_main_entry\""), 1);

    // Closing the gate opens nothing.
    player.Wait(1.1f);
    player.Tap("MoreGamesIcon");
    player.WaitUntilShown("Container/Close");
    player.WaitUntilGone("ParentControlL/Mask");
    player.Tap("Container/Close");
    player.WaitUntilGone("ParentControlL");
    EXPECT_EQ(player.CountEvents("platform 25 "), 1);
    EXPECT_EQ(player.CountEvents("platform 146"), 1);
  });
}

}  // namespace
}  // namespace playtest
