/*
 * Plays generated clips through a panel and a player on a canvas and checks pictures, sound,
 * timing and error reports. Spawn builds the scene and steps it until the panel has handed over
 * the file, after which Finished and Errors tell what the panel was told. The video module is
 * loaded on demand, so tests also look at whether it is in the process.
 */
#include <fstream>

#include "clips/clip_maker.h"
#include "engine/audio/audio.h"
#include "engine/audio/install.h"
#include "engine/audio/sound_recorder.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/storage/folders.h"
#include "engine/ui/install.h"
#include "engine/ui/texture_image.h"
#include "engine/video/install.h"
#include "engine/video/video_module.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr std::string_view CLIP = "offers/clip.mp4";

/// The root mean square of the samples.
double LevelOf(std::span<const std::int16_t> samples) {
  double power = 0;
  for (const std::int16_t sample : samples) power += std::pow(sample, 2);
  // No samples count as silence, which also avoids a division by zero.
  return samples.empty() ? 0 : std::sqrt(power / static_cast<double>(samples.size()));
}

// Moves the game on by that time while it records, so a playing video advances too.
double Listen(float seconds) {
  const SoundRecorder recorder;
  test::StepSeconds(seconds);
  return LevelOf(recorder.Samples());
}

// Asks the operating system which files are mapped into the process, independently of what
// VideoModule says about itself. An unreadable list gives false.
bool IsModuleMapped() {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("video_module.so") != std::string::npos;
}

/// Stands for the player's owner in the game, which names the file in its own start step and needs every report.
class VideoPanel final : public Component {
 public:
  static void Describe(Fields<VideoPanel>& fields) { fields.Optional("clip", &VideoPanel::clip); }

  std::string clip;
  Ref<VideoPlayer> player;
  int finished = 0;
  std::vector<VideoError> errors;

  // The file and both handlers are set in one go, before the player starts. A handler added after
  // a failure would miss the report.
  void Started() override {
    player = GetComponentInChildren<VideoPlayer>();
    player->path = clip;
    player->OnFinished.Add(this, [this] { ++finished; });
    player->OnError.Add(this, [this](VideoError error) { errors.push_back(error); });
  }
};

class Video : public testing::Test {
 protected:
  Video() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallAudio();
    InstallVideo();
    RegisterComponents<VideoPanel>();
    Screen::SetSize(200, 100);
  }

  // Makes the folders but not the file. Players are given the same relative path and look it up
  // under the persistent folder.
  static std::filesystem::path Place(std::string_view path) {
    const std::filesystem::path file = Folders::Persistent() / path;
    std::filesystem::create_directories(file.parent_path());
    return file;
  }

  /// A player on a canvas, which starts it by itself once its panel has given it the file.
  VideoPlayer& Spawn(std::string_view path) {
    // Replaced by each call, so Finished and Errors speak of the latest panel.
    m_panel =
        test::Spawn(
            fmt::format(
                "{{name: Canvas, Canvas: {{}}, VideoPanel: {{clip: '{}'}}, children: [{{name: "
                "Screen, UiRect: {{anchor: stretch}}, TextureImage: {{}}, VideoPlayer: {{playOnEnable: true}}}}]}}",
                path))
            .GetComponent<VideoPanel>();
    // The panel finds its player in its start step, so the reference below is empty until a frame
    // has run.
    test::StepFrames();
    return *m_panel->player;
  }

  // The test clip brightens steadily from black to white over its length, so the red of the middle
  // pixel tells how far it has played.
  static float Brightness(const VideoPlayer& player) {
    const Bitmap pixels = player.Pictures()->ReadPixels();
    return pixels.Pixel(pixels.Width() / 2, pixels.Height() / 2).r;
  }

  int Finished() const { return m_panel->finished; }
  const std::vector<VideoError>& Errors() const { return m_panel->errors; }

  Ref<VideoPanel> m_panel;
};

TEST_F(Video, PlaysPicturesAndSoundUntilItFinishes) {
  clips::MakeClip(Place(CLIP));
  // The game silences itself while a video plays; the video's own sound must still be heard.
  Audio::SetVolume(0);
  EXPECT_FALSE(VideoModule::IsLoaded());
  VideoPlayer& player = Spawn(CLIP);
  const std::int64_t started = Time::Frame();
  EXPECT_NEAR(player.DurationMs(), 2000, 50);
  EXPECT_TRUE(VideoModule::IsLoaded());
  EXPECT_TRUE(IsModuleMapped());
  ASSERT_TRUE(player.Pictures());
  EXPECT_EQ(player.GetComponent<TextureImage>()->texture, player.Pictures());
  EXPECT_EQ(player.Pictures()->Size(), Vec2(160, 96));
  const float first = Brightness(player);
  EXPECT_LT(first, 0.1f);

  EXPECT_GT(Listen(0.5f), 1000);
  const float later = Brightness(player);
  Rendering::DrawFrame();
  EXPECT_NEAR(Rendering::Screenshot().Pixel(100, 50).r, later, 0.02f);
  // Half a second into two seconds is a quarter of the way to white.
  EXPECT_NEAR(later, 0.25f, 0.05f);
  EXPECT_NEAR(player.Clock(), 0.5, 0.02);

  player.mute = true;
  // Leaves sound that is already on its way time to run out before the silence is measured.
  test::StepSeconds(0.25f);
  EXPECT_LT(Listen(0.25f), 1);
  EXPECT_GT(Brightness(player), later);
  EXPECT_EQ(Finished(), 0);
  // What is drawn is the picture of this frame, not the one uploaded first.
  Rendering::DrawFrame();
  EXPECT_NEAR(Rendering::Screenshot().Pixel(100, 50).r, Brightness(player), 0.02f);

  ASSERT_TRUE(test::StepUntil([&] { return Finished() > 0; }, 5));
  // Two seconds at 60 frames a second, so the video keeps to the game's time.
  EXPECT_NEAR(Time::Frame() - started, 120, 2);
  EXPECT_GT(Brightness(player), 0.9f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(Video, StopsWhenItsObjectIsHiddenAndStartsAgainWhenShown) {
  clips::MakeClip(Place(CLIP));
  VideoPlayer& player = Spawn(CLIP);
  test::StepSeconds(1);

  player.Owner().SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_LT(Listen(0.5f), 1);
  // Together with the half second above this is more than the second that was left to play, so a
  // video that ran on unseen would have finished.
  test::StepSeconds(2);
  EXPECT_EQ(Finished(), 0);

  player.Owner().SetActive(true);
  test::StepFrames();
  EXPECT_TRUE(player.IsPlaying());
  // Dark again: it starts from the beginning and does not resume.
  EXPECT_LT(Brightness(player), 0.1f);
  EXPECT_GT(Listen(0.5f), 1000);
}

TEST_F(Video, ReportsAFileThatDoesNotPlayAfterItsOwnerHasStarted) {
  const std::filesystem::path whole = Place("whole.mp4");
  clips::MakeClip(whole, {.hasSound = false});
  std::ifstream reader(whole, std::ios::binary);
  std::string start(1024, '\0');
  reader.read(start.data(), static_cast<std::streamsize>(start.size()));
  std::string noise(4096, '\0');
  // A fixed formula gives the same bytes in each run: the first is 13, the second (7919 + 13) %
  // 251 = 151.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);

  const struct {
    const char* path;
    std::optional<std::string> contents;
    VideoError error;
  } cases[] = {
      {"missing.mp4", std::nullopt, VideoError::Missing}, {"offers", std::nullopt, VideoError::Missing},
      {"noise.mp4", noise, VideoError::Undecodable},      {"text.mp4", "not a video", VideoError::Undecodable},
      {"cut.mp4", start, VideoError::Undecodable},
  };
  // Makes the second case name an existing folder, which counts as a missing file.
  std::filesystem::create_directories(Folders::Persistent() / "offers");
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.path);
    // Cases without contents write nothing, so their path stays without a file.
    if (entry.contents) std::ofstream(Place(entry.path), std::ios::binary) << *entry.contents;
    VideoPlayer& player = Spawn(entry.path);
    // Exactly one report: a second one for the same failure would fail here as well.
    EXPECT_THAT(Errors(), testing::ElementsAre(entry.error));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.DurationMs(), 0);
    EXPECT_EQ(Finished(), 0);
    m_panel->Owner().Destroy();
  }
}

TEST_F(Video, ReportsAMissingModule) {
  clips::MakeClip(Place(CLIP));
  // Points to a place where no module lies. The clip itself is fine, so the error can only come
  // from the module.
  VideoModule::SetFile(test::TemporaryFolder() / "video_module.so");
  const VideoPlayer& player = Spawn(CLIP);
  EXPECT_THAT(Errors(), testing::ElementsAre(VideoError::Unavailable));
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Video, StartingWithoutAVideoLoadsNoModule) {
  // The player has a path but is not told to play, and that alone must not load the module.
  test::Spawn("{name: Canvas, Canvas: {}, children: [{name: Screen, TextureImage: {}, VideoPlayer: {path: a.mp4}}]}");
  test::StepSeconds(1);
  EXPECT_FALSE(VideoModule::IsLoaded());
  EXPECT_FALSE(IsModuleMapped());
}

}  // namespace
}  // namespace engine
