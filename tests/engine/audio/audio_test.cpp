/*
 * Tests sound sources, clips, recording and the output device at the level of the engine. Time
 * moves by stepping frames at 60 a second, so lengths can be checked as exact frame counts.
 * Loudness is judged by recording the mix while frames are stepped and taking the root mean square
 * of the samples. The fixture installs audio and keeps the names of started clips, which shows
 * whether a sound was started anew or merely went on.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <thread>

#include "engine/audio/install.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_recorder.h"
#include "engine/audio/sound_source.h"
#include "engine/base/application.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Less than one step of a 16-bit sample counts as silence.
constexpr double SILENT = 1;

/// The root mean square of each channel.
struct Level {
  double left = 0;
  double right = 0;

  double Both() const { return std::hypot(left, right); }
};

// Samples alternate left and right, so even indexes belong to the left ear and there are half as
// many frames as samples. The span must not be empty, as the division would give no number.
Level LevelOf(std::span<const std::int16_t> samples) {
  Level power;
  for (size_t i = 0; i < samples.size(); ++i) (i % 2 == 0 ? power.left : power.right) += std::pow(samples[i], 2);
  const auto frames = static_cast<double>(samples.size()) / 2;
  return {std::sqrt(power.left / frames), std::sqrt(power.right / frames)};
}

// Makes a new recorder for each call, so the level covers only the seconds stepped here.
Level Listen(float seconds) {
  const SoundRecorder recorder;
  test::StepSeconds(seconds);
  return LevelOf(recorder.Samples());
}

// Counts the frames until the source stops. The cap of 1000 lets the loop end for a source that
// never does.
int FramesUntilSilent(const SoundSource& source) {
  int frames = 0;
  for (; source.IsPlaying() && frames < 1000; ++frames) test::StepFrames();
  return frames;
}

class Sound : public testing::Test {
 protected:
  Sound() {
    InstallAudio();
    Audio::OnStarted.Add([this](SoundClip clip) { m_started.emplace_back(clip.Name()); });
  }

  // The innermost pair of braces takes the fields, and the doubled ones around it become the
  // braces of the YAML map.
  static SoundSource& Source(std::string_view fields) {
    return *test::Spawn(fmt::format("{{name: Speaker, SoundSource: {{{}}}}}", fields)).GetComponent<SoundSource>();
  }

  std::vector<std::string> m_started;
};

TEST_F(Sound, ClipsAreCheckedAtLoadAndKnowTheirLength) {
  EXPECT_DOUBLE_EQ(Source("clip: TestBeep").Clip().Length(), 0.5);
  EXPECT_NEAR(SoundClip::Find("TestDrone").Length(), 30, 0.001);
  EXPECT_THAT([] { Source("clip: Honk"); }, testing::ThrowsMessage<LoadError>(HasSubstr("unknown sound 'Honk'")));
  test::AddAsset("sounds/Broken.ogg", "OggS and nothing more");
  EXPECT_THROW(SoundClip::Find("Broken").Length(), LoadError);
}

TEST_F(Sound, PlayingLastsTheSameFramesWhoeverListens) {
  const auto expectTimes = [] {
    SoundSource& source = Source("clip: TestBeep");
    source.Play();
    EXPECT_EQ(FramesUntilSilent(source), 30);
    // A quarter of a second of waiting is 15 frames, and the beep's half second is 30 more.
    source.PlayAfter(0.25f);
    EXPECT_EQ(FramesUntilSilent(source), 45);
    // Half the pitch takes twice as long: 60 frames instead of 30.
    source.pitch = 0.5f;
    source.PlayOver(source.Clip());
    EXPECT_EQ(FramesUntilSilent(source), 60);
  };
  expectTimes();
  // OpenAL's own stand-in for speakers.
  setenv("ALSOFT_DRIVERS", "null", 1);
  const SoundRecorder recorder;
  const SoundDevice device;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  expectTimes();
}

TEST_F(Sound, WithoutADeviceTheGameGoesOn) {
  setenv("ALSOFT_DRIVERS", "wave", 1);
  const SoundDevice device;
  const SoundSource& source = Source("clip: TestHiss, loop: true, playOnEnable: true");
  // The message arrives in real time and not after a fixed number of frames, so this polls for up
  // to 3000 times 10 milliseconds, or 30 seconds.
  for (int tries = 0; test::LoggedLines().empty() && tries < 3000; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    test::StepFrames();
  }
  EXPECT_THAT(test::LoggedLines(), ElementsAre(HasSubstr("no sound device")));
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, PausingHoldsThePlaceAndSoDoesTheBackground) {
  SoundSource& source = Source("clip: TestBeep, playOnEnable: true");
  test::StepFrames(10);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_LT(Listen(1).Both(), SILENT);
  source.Resume();
  Application::SetPaused(true);
  EXPECT_LT(Listen(1).Both(), SILENT);
  Application::SetPaused(false);
  // Ten of the beep's 30 frames were played before the pause, and neither pause used up more.
  EXPECT_EQ(FramesUntilSilent(source), 20);
  // A single start is heard, since resuming does not count as one.
  EXPECT_THAT(m_started, ElementsAre("TestBeep"));
}

TEST_F(Sound, ASoundEndsWithItsObjectAndComesBackOnlyWhenAskedTo) {
  SoundSource& music = Source("clip: TestDrone, loop: true, playOnEnable: true");
  SoundSource& effect = Source("clip: TestHiss, loop: true");
  effect.Play();
  const SoundRecorder recorder;
  test::StepSeconds(0.5f);
  music.Owner().SetActive(false);
  effect.Owner().SetActive(false);
  // Playing on an inactive object does nothing, and the request is not remembered when the object
  // wakes.
  effect.Play();
  test::StepSeconds(0.5f);
  // With two samples to a frame, this is the last 0.45 seconds. It leaves 0.05 seconds after the
  // switch-off for the sound to die away.
  EXPECT_LT(LevelOf(std::span(recorder.Samples()).last(SoundRecorder::SAMPLE_RATE * 9 / 10)).Both(), SILENT);

  music.Owner().SetActive(true);
  effect.Owner().SetActive(true);
  test::StepFrames();
  EXPECT_THAT(m_started, ElementsAre("TestDrone", "TestHiss", "TestDrone"));
  music.Owner().Destroy();
  test::StepFrames();
  EXPECT_LT(Listen(0.2f).Both(), SILENT);
}

TEST_F(Sound, DistanceFadesEvenlyAndSideDecidesTheEar) {
  test::Spawn("{name: Ears, position: [100, 0, 0], SoundListener: {}}");
  SoundSource& source = Source("clip: TestBeep, spatialBlend: 1, minDistance: 10, maxDistance: 50");
  const auto from = [&](Vec3 offset) {
    source.Owner().SetPosition(Vec3(100, 0, 0) + offset);
    source.Play();
    return Listen(0.5f);
  };
  const double full = from({0, 0, 0}).Both();
  EXPECT_GT(full, 1000);
  // The fade is linear between 10 and 50: at 30 it leaves (50 - 30) / 40 = 0.5, and at 40 a
  // quarter.
  EXPECT_NEAR(from({0, 0, -30}).Both() / full, 0.5, 0.01);
  EXPECT_NEAR(from({0, 0, 40}).Both() / full, 0.25, 0.01);
  EXPECT_LT(from({0, 0, 50}).Both(), SILENT);
  const Level right = from({20, 0, 0});
  EXPECT_GT(right.right, 2 * right.left);

  // Beyond the maximum distance the spatial half is silent and the other half remains, so 0.5
  // times the volume of 0.5 gives 0.25.
  source.spatialBlend = 0.5f;
  Audio::SetVolume(0.5f);
  EXPECT_NEAR(from({0, 0, 60}).Both() / full, 0.25, 0.01);
}

TEST_F(Sound, ClipsOverlapAndTheFilterDullsOnlyTreble) {
  SoundSource& source = Source("clip: TestBeep");
  const auto play = [&](std::string_view name, int times) {
    source.Stop();
    for (int i = 0; i < times; ++i) source.PlayOver(SoundClip::Find(name));
    return Listen(0.5f).Both();
  };
  const double beep = play("TestBeep", 1);
  const double hiss = play("TestHiss", 1);
  // Two copies started together line up exactly, so the level doubles.
  EXPECT_NEAR(play("TestBeep", 2) / beep, 2, 0.02);
  source.Owner().AddComponent<LowPassFilter>().cutoff = 800;
  EXPECT_GT(play("TestBeep", 1) / beep, 0.8);
  EXPECT_LT(play("TestHiss", 1) / hiss, 0.25);
}

TEST_F(Sound, ARecordingJoinsASoundWhereItHasGotTo) {
  Source("clip: TestLateBeep, playOnEnable: true");
  EXPECT_LT(Listen(0.9f).Both(), 10);
  test::StepSeconds(0.2f);
  // Begins 1.1 seconds into the clip, after its quiet opening, so it hears the beep only if it
  // joins at the current place and not at the beginning.
  const SoundRecorder recorder;
  test::StepSeconds(0.3f);
  EXPECT_GT(LevelOf(recorder.Samples()).Both(), 1000);

  const std::filesystem::path file = test::TemporaryFolder() / "heard.wav";
  recorder.SaveWav(file);
  // A WAV header of 44 bytes, then 18 frames of 735 sample pairs, four bytes to a pair: 52,964
  // bytes.
  EXPECT_EQ(std::filesystem::file_size(file), 44 + 18 * 735 * 4);
  // The parent of this path is a file and not a folder, so nothing can be written there.
  EXPECT_THROW(recorder.SaveWav(file / "below.wav"), std::runtime_error);
}

TEST_F(Sound, StreamedMusicHasNoGapAndGoesRound) {
  Source("clip: TestDrone, loop: true, playOnEnable: true");
  // The clip lasts 30 seconds, so recording from 26 to 34 takes in the point where it goes round.
  test::StepSeconds(26);
  const SoundRecorder recorder;
  test::StepSeconds(8);
  // Covers 441 sample pairs, a hundredth of a second, short enough for a small gap to show up.
  constexpr size_t STRETCH = 882;
  const std::span samples(recorder.Samples());
  for (size_t at = STRETCH; at + STRETCH <= samples.size(); at += STRETCH) {
    ASSERT_GT(LevelOf(samples.subspan(at, STRETCH)).Both(), 100) << at;
  }
}

}  // namespace
}  // namespace engine
