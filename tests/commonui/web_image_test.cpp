/*
 * Tests the rounded picture control, the web image built on fetching by address, the shared
 * downloader, the platform's picture cache and the shaking more-games button. Controls are spawned
 * from scene text and fed by a loopback server, whose answers arrive on other threads while the
 * test steps frames. What was fetched is judged from the server's request list, and what is drawn
 * from the mesh a control builds. Callbacks are set before an address is given, so that they are
 * in place when loading begins.
 */
#include "commonui/images/web_image.h"

#include <numbers>
#include <thread>

#include "commonui/images/image_downloader.h"
#include "commonui/images/native_cached_file.h"
#include "commonui/promote/more_game_button_shake.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/storage/file.h"
#include "engine/tween/install.h"
#include "engine/ui/install.h"
#include "promote_fixture.h"

namespace commonui {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

class Pictures : public PromoteService {
 protected:
  Pictures() {
    InstallRender();
    InstallInput();
    InstallUi();
  }

  /// A control 200 by 60 in the middle of a canvas.
  template <class T>
  static T& SpawnImage(std::string_view fields) {
    // The scene text names a component by its bare type name, so everything up to the last colon
    // is cut off: "commonui::WebImage" becomes "WebImage". With no colon, rfind gives npos, and
    // adding 1 wraps to 0, which keeps the whole name.
    Object& canvas = test::Spawn(fmt::format(
        "{{name: Canvas, Canvas: {{}}, children: [{{name: Image, UiRect: {{size: [200, 60]}}, {}: {{{}}}}}]}}",
        TypeName<T>().substr(TypeName<T>().rfind(':') + 1), fields));
    return *canvas.FindChild("Image")->GetComponent<T>();
  }

  // Adds half the absolute cross product of each triangle, so winding does not matter. Overlapping
  // triangles are counted twice, which makes a double-covered region show up as too large an area.
  static float AreaOf(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
          c(mesh.vertices[mesh.indices[i + 2]].position);
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

TEST_F(Pictures, RoundedCornersStayInsideTheRectangleAndCoverTheTextureOnce) {
  // The radius is held between 0 and half the shorter side, so 40 comes to 30 on a control 60
  // high. With a radius above 0, the triangles per corner are held between 1 and 20, so 50 comes
  // to 20 and 0 to 1.
  const struct {
    float radius;
    int triangles;
    /// What it comes to, and how many triangles it takes in each corner.
    float drawnRadius;
    int fan;
  } CASES[] = {{0, 10, 0, 0}, {-5, 10, 0, 0}, {12, 4, 12, 4}, {40, 10, 30, 10}, {30, 50, 30, 20}, {8, 0, 8, 1}};
  auto& image = SpawnImage<RoundCornerRawImage>("");
  for (const auto& c : CASES) {
    image.Radius = c.radius;
    image.TriangleNum = c.triangles;
    const UiMesh mesh = image.BuildMesh(WHITE);
    const float r = c.drawnRadius;
    // Each corner loses a square of r by r and gets back a fan of triangles, each with area r * r
    // * sin(90° / fan) / 2. For radius 12 and 4 triangles that is 12000 - 576 + 440.9, about
    // 11864.9. The max avoids a division by zero, which would turn the sum into NaN even with r at
    // 0.
    const float fans = 4 * c.fan * r * r * std::sin(std::numbers::pi_v<float> / 2 / std::max(c.fan, 1)) / 2;
    EXPECT_NEAR(AreaOf(mesh), 200 * 60 - 4 * r * r + fans, 0.5f) << c.radius;
    // Six triangles make up the body, even with square corners; a fan of 4 in each corner adds 16,
    // giving 66 indices.
    EXPECT_EQ(mesh.indices.size(), 3u * (6 + 4 * c.fan)) << c.radius;
    for (const Vertex& vertex : mesh.vertices) {
      EXPECT_LE(std::abs(vertex.position.x), 100.001f);
      EXPECT_LE(std::abs(vertex.position.y), 30.001f);
      EXPECT_NEAR(vertex.uv.x, (vertex.position.x + 100) / 200, 1e-5f);
      EXPECT_NEAR(vertex.uv.y, (vertex.position.y + 30) / 60, 1e-5f);
    }
  }
  // A radius of half the height leaves no straight edge at the ends.
  image.Radius = 30;
  // The arcs above and below now meet at the single point (100, 0), while the rectangle's own
  // corner (100, 30) is cut away.
  const UiMesh round = image.BuildMesh(WHITE);
  EXPECT_TRUE(std::ranges::any_of(round.vertices, [](const Vertex& v) { return v.position == Vec3(100, 0, 0); }));
  EXPECT_FALSE(std::ranges::any_of(round.vertices, [](const Vertex& v) { return v.position == Vec3(100, 30, 0); }));
}

TEST_F(Pictures, AWebImageShowsWhatTheFetchFunctionHasWithoutDownloading) {
  auto& image = SpawnImage<WebImage>("");
  const auto texture = std::make_shared<Texture>(Bitmap(70, 70));
  int asked = 0;
  image.fetchImageAction = [&](const std::string& url) {
    ++asked;
    return url == m_server.Url() + "known.png" ? texture : nullptr;
  };
  image.url = m_server.Url() + "known.png";
  test::StepFrames(5);
  EXPECT_EQ(image.texture, texture);
  // Asked once over five frames, not once a frame.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(Pictures, AWebImageFetchesEachAddressOnceAndKeepsWhatItShows) {
  m_server.Serve("wide.png", Png(64));
  auto& image = SpawnImage<WebImage>("Radius: 20");
  std::vector<std::pair<std::string, bool>> cached;
  image.cacheImageAction = [&](std::shared_ptr<Texture> texture, const std::string& url, bool dispose) {
    EXPECT_TRUE(texture);
    cached.emplace_back(url, dispose);
  };
  image.url = m_server.Url() + "wide.png";
  test::StepFrames();
  // Giving the same address again while it is loading must not start a second request.
  image.url = m_server.Url() + "wide.png";
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return image.texture != nullptr; }));
  // Leaves time for a surplus request to reach the server before the count is checked.
  StepPatiently(3);
  EXPECT_EQ(image.texture->Width(), 64);
  EXPECT_EQ(m_server.Requests().size(), 1u);
  EXPECT_THAT(cached, testing::ElementsAre(std::pair(m_server.Url() + "wide.png", false)));

  // Margins come off the drawn rectangle, and the native size gives them back.
  image.SetExtend(Vec2(20, 6));
  // The margins are totals for both sides: 200 - 20 leaves 90 on either side of the middle, and 60
  // - 6 leaves 27.
  for (const Vertex& vertex : image.BuildMesh(WHITE).vertices) {
    EXPECT_LE(std::abs(vertex.position.x), 90.001f);
    EXPECT_LE(std::abs(vertex.position.y), 27.001f);
  }
  image.SetNativeSize();
  // The picture is 64 by 80, since Png defaults to a height of 80; adding the margins gives 84 by
  // 86.
  EXPECT_EQ(image.GetRect().Size(), Vec2(84, 86));
}

TEST_F(Pictures, AWebImageIgnoresNarrowPicturesAndFilesAndTriesThreeTimes) {
  m_server.Serve("narrow.png", Png(63));
  const std::string file = (test::TemporaryFolder() / "local.png").string();
  // Wide enough to be shown, so it is the address and not the width that gets it refused.
  WriteFile(file, Png(100));
  auto& image = SpawnImage<WebImage>("");
  for (const std::string& url : {m_server.Url() + "narrow.png", "file://" + file, file}) {
    image.url = url;
    StepPatiently(3);
    EXPECT_FALSE(image.texture) << url;
  }
  // All three are for narrow.png, one pixel below the width of 64 accepted elsewhere; the file
  // addresses never reach the server.
  EXPECT_EQ(m_server.Requests().size(), 3u);
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("failed to fetch: file://" + file)));
}

TEST_F(Pictures, TheDownloaderStartsOneAFrameAndKeepsTenInFlight) {
  // The server holds every answer until it is let go.
  std::atomic<bool> isOpen = false;
  const std::string picture = Png(80);
  m_server.Handle("picture.png", [&](const Server::Request&) {
    while (!isOpen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Server::Reply{200, picture};
  });
  m_server.Serve("broken.png", "no picture");
  ImageDownloader& downloader = *ImageDownloader::Instance();
  std::vector<std::string> errors;
  int done = 0, called = 0;
  downloader.OnError = [&](const WebRequest& request, const std::string&) { errors.push_back(request.Url()); };
  // Counts only pictures that arrive with the right width, so a wrongly decoded one would keep
  // done below 25.
  downloader.OnDone = [&](const WebRequest&, std::shared_ptr<Texture> texture) { done += texture->Width() == 80; };
  std::vector<std::string> urls(25, m_server.Url() + "picture.png");
  downloader.GetAll(urls, {[&](std::shared_ptr<Texture>) { ++called; }});
  downloader.GetOne(m_server.Url() + "broken.png");

  test::StepFrames();
  EXPECT_EQ(downloader.CurrentCount(), 1);
  test::StepFrames(15);
  EXPECT_EQ(downloader.CurrentCount(), 10);
  // Sixteen frames have passed, enough to start sixteen downloads without the limit. Of the 26
  // addresses, 10 are in flight and 16 wait.
  EXPECT_EQ(downloader.QueuedCount(), 16u);
  isOpen = true;
  ASSERT_TRUE(test::StepUntilThreadsGive([&] { return done == 25 && !errors.empty(); }));
  // One callback was handed over for 25 addresses, and it runs once, while OnDone runs for every
  // picture.
  EXPECT_EQ(called, 1);
  EXPECT_EQ(errors, std::vector<std::string>{m_server.Url() + "broken.png"});
  EXPECT_EQ(downloader.CurrentCount(), 0);
}

TEST_F(Pictures, ThePlatformsImageCacheIsReadByTheAddressesDigest) {
  const std::string url = "https://images.test/app/icon.png";
  const std::filesystem::path root = NativeCachedFile::PICASSO_ROOT();
  std::filesystem::create_directories(root);
  // The cache names a file by the MD5 of its address in hex, followed by ".1". The digest is
  // worked out here separately, so the look-up is not checked against itself.
  WriteFile(root / (Md5Hex(url) + ".1"), Png(50));
  EXPECT_EQ(NativeCachedFile::GetPicassoKey(url), Md5Hex(url));
  const std::shared_ptr<Texture> texture = NativeCachedFile::GetPicassoTexture(url);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 50);
  // Any change to the address changes the digest, so this one finds no file.
  EXPECT_FALSE(NativeCachedFile::GetPicassoTexture(url + "?other"));
  EXPECT_FALSE(NativeCachedFile::GetPicassoTexture(""));
  EXPECT_THAT(test::LoggedLines(), Contains(HasSubstr("File not in picasso cache: " + url + "?other")));
}

class ButtonShake : public Pictures {
 protected:
  ButtonShake() { InstallTween(); }

  Object& SpawnButton(const char* allowed, bool showMoreGame = true) {
    // Set before the spawn, so the answer is ready when the button starts.
    m_layer.answers[appshell::OVNativeAction::_ACTION_RETSTR_GET_MOREGAME_ENABLED] = allowed;
    return test::Spawn(
        fmt::format("{{name: More, rotation: [0, 0, 30], MoreGameButtonShake: {{showMoreGame: {}}}}}", showMoreGame));
  }
};

TEST_F(ButtonShake, WigglesAboutItsAngleAndRestsThere) {
  Object& button = SpawnButton("1");
  ASSERT_TRUE(button.IsActive());
  const double start = Time::Now();
  // Steps to a time counted from the start, not by a fixed amount, so that frame rounding does not
  // add up over the checks.
  const auto stepTo = [&](double seconds) { test::StepSeconds(static_cast<float>(start + seconds - Time::Now())); };
  float farthest = 0;
  for (int frame = 0; frame < 55; ++frame) {
    test::StepFrames();
    farthest = std::max(farthest, std::abs(button.Euler().z - 30));
  }
  EXPECT_NEAR(farthest, 8, 0.5f);
  // All within the first six-second cycle, after the wiggle has ended. The later checks at 6.5 and
  // 11.5 fall 0.5 and 5.5 seconds into the second.
  for (const double rest : {1.1, 3.0, 5.9}) {
    stepTo(rest);
    EXPECT_NEAR(button.Euler().z, 30, 0.01f) << rest;
  }
  // The next cycle, six seconds after the first.
  stepTo(6.5);
  EXPECT_GT(std::abs(button.Euler().z - 30), 1);
  stepTo(11.5);
  EXPECT_NEAR(button.Euler().z, 30, 0.01f);
}

// Either refusal is enough: the second button stays hidden although the platform allows it.
TEST_F(ButtonShake, HidesWhenThePlatformOrTheSceneSaysNoMoreGames) {
  EXPECT_FALSE(SpawnButton("0").IsActive());
  EXPECT_FALSE(SpawnButton("1", false).IsActive());
}

}  // namespace
}  // namespace commonui
