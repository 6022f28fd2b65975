/*
 * Exercises the game's sound calls against the shipped audio settings and against small scenes
 * built in the test. The fixture listens to two audio events: one gathers the names of started
 * clips, the other keeps the voices of the latest frame. Open builds a scene with a sound
 * interface, a listener and a walker, after which tests make calls, step frames and compare names,
 * gains or pitches. Nothing here needs a speaker, since the expectations rest on voices and
 * recorded samples.
 */
#include "core/sound/sound_interface.h"

#include "core/foundation/config.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/audio.h"
#include "engine/audio/install.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_recorder.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class GameSound : public testing::Test {
 protected:
  GameSound() {
    InstallAudio();
    RegisterComponents<SoundInterface>();
    Audio::OnStarted.Add([this](SoundClip clip) { m_started.emplace_back(clip.Name()); });
    // The voices are copied because a span does not own what it points at.
    Audio::OnFrame.Add([this](std::span<const Voice> voices) { m_voices.assign(voices.begin(), voices.end()); });
  }

  // The doubled braces come out of the formatting as single ones, and the lone pair takes the
  // music. The default "Custom" starts no music, so tests that count started clips see only their
  // own.
  void Open(const std::string& scene, std::string_view music = "Custom") {
    test::AddAsset("scenes/" + scene + ".yaml", fmt::format(R"(
- name: Island
  children:
    - {{name: Sound, SoundInterface: {{islandBackground: {}}}}}
    - {{name: Ears, position: [200, 0, 0], SoundListener: {{}}}}
    - {{name: Walker, position: [200, 0, 0]}}
)",
                                                            music));
    // Cleared before the load, so music started by the new scene is still recorded.
    m_started.clear();
    test::LoadScene(scene);
    m_walker = Object::Find("Walker");
  }

  // Asks for a footstep on every frame; the interface itself decides which of these requests
  // becomes a sound.
  void Walk(float pitch, int frames) {
    for (int i = 0; i < frames; ++i) {
      SoundInterface::PlayFootStepByIsland(pitch, m_walker);
      test::StepFrames();
    }
  }

  /// What is sounding after one more frame.
  std::vector<std::string> Sounding() {
    test::StepFrames();
    std::vector<std::string> names;
    for (const Voice& voice : m_voices) names.emplace_back(voice.clip.Name());
    return names;
  }

  Ref<Object> m_walker;
  std::vector<std::string> m_started;
  std::vector<Voice> m_voices;
};

// Gathers the clips of several sound enums in the order given. "Custom" is skipped, and a clip
// without length fails the test under the name of its enum value.
template <class... Sounds>
std::vector<SoundClip> ClipsOf(const SoundSettings& settings) {
  std::vector<SoundClip> clips;
  const auto add = [&](const auto& sounds) {
    for (const auto sound : sounds) {
      if (EnumName(sound) == "Custom") continue;
      EXPECT_GT(clips.emplace_back(settings.ClipOf(sound)).Length(), 0) << EnumName(sound);
    }
  };
  (add(EnumValues<Sounds>()), ...);
  return clips;
}

TEST(ShippedSounds, EverySoundHasAClipOfItsOwnAndTheLengthThatPlayNeeds) {
  const SoundSettings settings = *LoadDataAsset<SoundSettings>(SoundSettings::DEFAULT_ASSET);
  // Holds the contents of the files and not their names, so two sounds with identical bytes count
  // once and the total falls short of 11 + 198 = 209.
  std::set<std::string> files;
  for (const SoundClip& clip : ClipsOf<BackgroundMusic>(settings)) {
    files.insert(Assets::Read(fmt::format("music/{}.ogg", clip.Name())));
  }
  for (const SoundClip& clip : ClipsOf<UISounds, VoiceSounds, MinigameSounds, ActionSounds, ActivitySounds>(settings)) {
    files.insert(Assets::Read(fmt::format("sounds/{}.ogg", clip.Name())));
  }
  EXPECT_EQ(files.size(), 11u + 198u);
  size_t bytes = 0;
  for (const std::string& file : files) bytes += file.size();
  // The limit is 15 MiB, or 15,728,640 bytes, over the distinct files.
  EXPECT_LE(bytes, 15u << 20);

  EXPECT_NEAR(settings.ClipOf(ActionSounds::RobotIncubationComplete_short).Length(), 1.168, 0.0001);
  for (const char* name : {"button", "wrong", "award", "popup", "close"}) EXPECT_TRUE(SoundClip::Find(name)) << name;
  EXPECT_LT(SoundClip::Find("button").Length(), 0.2);
}

TEST_F(GameSound, SafeWaitsInterruptReplacesAndOneShotOverlaps) {
  Open("Home");
  SoundInterface::PlaySoundSafe(ActionSounds::GiftOpening, m_walker);
  // GiftOpening is still sounding on the walker, so this request is dropped, not queued.
  SoundInterface::PlaySoundSafe(UISounds::PopupShow, m_walker);
  EXPECT_THAT(Sounding(), ElementsAre("GiftOpening"));
  SoundInterface::PlaySoundOneShot(VoiceSounds::DressupBye, m_walker);
  EXPECT_THAT(Sounding(), ElementsAre("GiftOpening", "DressupBye"));
  SoundInterface::PlaySoundInterrupt(ActivitySounds::WateringPourWater, m_walker, 1, true);
  // Still sounding after five seconds, and alone, since the interrupt ended both earlier sounds.
  test::StepSeconds(5);
  EXPECT_THAT(Sounding(), ElementsAre("WateringPourWater"));
  SoundInterface::StopSoundAt(m_walker);
  EXPECT_THAT(Sounding(), IsEmpty());

  // Without an object the sound plays at the listener, whose object was declared without a source
  // of its own.
  SoundInterface::PlaySoundOneShot(MinigameSounds::JumperWin);
  EXPECT_TRUE(Object::Find("Ears")->GetComponent<SoundSource>()->IsPlaying());
}

TEST_F(GameSound, WhatIsMissingIsSilentAndOnlyMusicComplains) {
  // No sound interface exists yet, so these four calls do nothing, and the volume stays at 1.
  SoundInterface::PlaySoundOneShot(UISounds::ClickGeneric);
  SoundInterface::PlayBackground(BackgroundMusic::Home);
  SoundInterface::PlayFootStepByIsland(1, nullptr);
  SoundInterface::SetGlobalVolume(0);
  EXPECT_EQ(Audio::Volume(), 1);

  // Assigns one sound only: a missing interface sound stays silent without a message, while
  // missing music is logged.
  test::AddAsset("data/Audio/DefaultAudioSettings.yaml", "uiSounds: {PopupShow: popup}");
  test::Spawn("{name: Sound, SoundInterface: {}}");
  SoundInterface::StopBackground();
  SoundInterface::PlaySoundOneShot(UISounds::ClickGeneric);
  SoundInterface::PlayBackground(BackgroundMusic::Ice);
  SoundInterface::PlaySoundOneShot(UISounds::PopupShow);
  EXPECT_THAT(Sounding(), ElementsAre("popup"));
  EXPECT_THAT(test::LoggedLines(), ElementsAre("Ice sound is not assigned to the current sound settings!"));
  // The scene declares no listener, so the object of the sound interface serves as one.
  EXPECT_EQ(SoundListener::Current()->Owner().name, "Sound");
}

TEST_F(GameSound, ASecondCrossFadeStartsOverFromFullVolume) {
  Open("Home", "Home");
  SoundInterface::PlayBackground(BackgroundMusic::Ice);
  // The old music fades out over about 30 frames, so after 15 its gain is near 0.5.
  test::StepFrames(15);
  EXPECT_NEAR(m_voices.at(0).gain, 0.5, 0.05);
  SoundInterface::PlayBackground(BackgroundMusic::Desert);
  test::StepFrames();
  EXPECT_GT(m_voices.at(0).gain, 0.9);
  // Counted from the second request this is frame 45: 30 frames of fading out and 15 of fading in
  // give 0.5 again. Ice never starts, because it was replaced before Home had faded out.
  test::StepFrames(44);
  EXPECT_NEAR(m_voices.at(0).gain, 0.5, 0.05);
  test::StepFrames(16);
  EXPECT_EQ(m_voices.at(0).gain, 1);
  EXPECT_THAT(m_started, ElementsAre("Home", "Desert"));
}

TEST_F(GameSound, TheIslandsMusicReturnsAfterAMinigame) {
  Open("Jungle", "Jungle");
  const Ref<Object> island = Object::Find("Island");
  test::AddAsset("scenes/Game.yaml",
                 "[{name: Game, SoundInterface: {islandBackground: MinigameJumper}, SoundListener: {}}]");
  // Muted on purpose: the minigame's sound interface must bring the volume back to 1.
  Audio::SetVolume(0);
  Scenes::Load("Game", LoadMode::Additive);
  test::StepFrames();
  island->SetActive(false);
  EXPECT_THAT(Sounding(), ElementsAre("MinigameJumper"));
  EXPECT_EQ(Audio::Volume(), 1);

  // The island wakes before the game is unloaded, so for a moment two sound interfaces are active.
  // Once the game is gone, the island's must be the one that answers.
  island->SetActive(true);
  Scenes::Unload("Game");
  test::StepFrames();
  SoundInterface::PlaySoundOneShot(UISounds::PopupHide);
  EXPECT_THAT(Sounding(), ElementsAre("Jungle", "PopupHide"));
}

// Walks 120 frames, two seconds, in each scene. Both pitch and ground affect the count: at the
// fastest pitch sand gives 12 steps and snow 10.
TEST_F(GameSound, TheSceneChoosesTheGroundAndThePitchThePace) {
  const std::tuple<std::string, float, std::string, size_t> walks[] = {
      {"Home", Config::WUFFET_WALK_AUDIO_PITCH, "Grass", 5},
      {"Jungle", Config::WUFFET_RUN_AUDIO_PITCH, "Grass", 8},
      {"Fairytale", Config::WUFFET_RUN_AUDIO_PITCH, "Grass", 8},
      {"Desert", Config::WUFFET_RUNFAST_AUDIO_PITCH, "Sand", 12},
      {"Ice", Config::WUFFET_RUNFAST_AUDIO_PITCH, "Snow", 10},
      {"Ice", Config::WUFFET_RUN_AUDIO_PITCH, "Snow", 8},
      {"Tutorial", 1, "(Grass|Wood)", 10},
      {"Intro", 1, "", 0}};
  for (const auto& [scene, pitch, ground, steps] : walks) {
    Open(scene);
    Walk(pitch, 120);
    // Each also passes on an empty list, so the count below is what proves that steps were heard,
    // or that Intro had none.
    EXPECT_THAT(m_started, Each(testing::MatchesRegex("CharacterFootstep" + ground + "[1-4]"))) << scene;
    EXPECT_EQ(m_started.size(), steps) << scene;
  }
}

TEST_F(GameSound, BabiesChirpHigher) {
  Open("Home");
  SoundInterface::PlayRandomWuffetVoice(m_walker, true);
  EXPECT_THAT(Sounding(), ElementsAre(StartsWith("WuffetHappy")));
  // Allows any pitch from 1.05 to 1.2.
  EXPECT_NEAR(m_voices[0].pitch, 1.125, 0.075);
}

TEST_F(GameSound, FootstepsAreHeardOverTheMusicUntilTheyAreFarOff) {
  const auto walkAt = [&](float distance) {
    // The same seed before every walk makes the random choices repeat, so two recordings differ
    // only in how loud the steps are.
    Random::SeedRun(1);
    Open("Home", "Home");
    m_walker->Move({0, 0, distance});
    const SoundRecorder recorder;
    Walk(Config::WUFFET_RUN_AUDIO_PITCH, 120);
    return recorder.Samples();
  };
  // Subtracts sample by sample and returns the root of the summed squares. The sum is not divided
  // by the length, so results compare only between recordings of equal length, and b must be at
  // least as long as a.
  const auto difference = [](const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    double power = 0;
    for (size_t i = 0; i < a.size(); ++i) power += std::pow(a[i] - b[i], 2);
    return std::sqrt(power);
  };
  // At a distance of 50 the steps have faded out, which leaves the music by itself.
  const std::vector<std::int16_t> musicAlone = walkAt(50);
  // Comparing with zeros gives the strength of the music.
  const double music = difference(musicAlone, std::vector<std::int16_t>(musicAlone.size()));
  const double nearSteps = difference(walkAt(0), musicAlone);
  EXPECT_GT(nearSteps, music / 5);
  EXPECT_LT(nearSteps, music);
  // Half strength at 25.5 fits an even fade from 1 to 50, as (50 - 25.5) / 49 = 0.5.
  EXPECT_NEAR(difference(walkAt(25.5f), musicAlone) / nearSteps, 0.5, 0.05);
}

}  // namespace
}  // namespace core
