/*
 * Plays effects, one-shots and music through OVSound2D and checks what is heard, refused, kept or
 * faded. The fixture loads a scene whose single object carries OVApplication, and the sound
 * sources are counted on that object. A play returns an id, FindEffect turns the id into the
 * source and its clip, and refusals are read from NO_EFFECT or from the logged lines. Time moves
 * only when a test steps it, so the order of plays, steps and checks decides each result.
 */
#include "appshell/bridge/ov_application.h"
#include "appshell/install.h"
#include "appshell/sound/ov_sound_2d.h"
#include "engine/audio/install.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_source.h"
#include "engine/tween/install.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::Contains;
using testing::StartsWith;

class Sound2D : public testing::Test {
 protected:
  // The installs come before the scene, because its text names the OVApplication component.
  Sound2D() {
    InstallAudio();
    InstallTween();
    InstallAppShell();
    test::LoadSceneText("- {name: Receiver, OVApplication: }");
  }

  // An id that FindEffect does not know gives an empty string, so a failed play shows up as a
  // wrong name and not as a null dereference.
  static std::string ClipOf(int id) {
    const OVSound2D::PlayingEffectInfo* info = OVSound2D::FindEffect(id);
    return info ? std::string(info->Source->Clip().Name()) : "";
  }
  // Counts whatever sources the object already has, so a test takes a baseline first and compares
  // with that.
  static int SourceCount() {
    return static_cast<int>(OVApplication::AppInstance()->Owner().GetComponents<SoundSource>().size());
  }

  // Variants are separated by colons, and their position is the index that PlaySoundEffect can be
  // given: 0 is TestBeep, 2 is TestLateBeep.
  static constexpr const char* THREE = "TestBeep:TestHiss:TestLateBeep";
};

TEST_F(Sound2D, ChoosesVariantsByTheirMode) {
  SoundBaseInfo noRepeat{.Key = "a", .Name = THREE, .PlayMode = "NoRepetitionRandom", .Volume = 1};
  // Starts empty, so the first comparison also fails if nothing was played.
  std::string last;
  // Twelve plays make eleven comparisons between neighbours. A choice that ignored the last clip
  // would get through them about once in 86 runs, (2/3)^11.
  for (int play = 0; play < 12; ++play) {
    const std::string clip = ClipOf(OVSound2D::PlaySoundEffect(noRepeat));
    EXPECT_NE(clip, last);
    last = clip;
  }

  SoundBaseInfo inTurn{.Key = "b", .Name = THREE, .Volume = 1};
  const std::vector<std::string> order = {"TestBeep", "TestHiss", "TestLateBeep"};
  // Where the turn starts is not fixed, so the first clip is looked up and the later ones are
  // expected relative to it.
  const auto first = std::ranges::find(order, ClipOf(OVSound2D::PlaySoundEffect(inTurn)));
  ASSERT_NE(first, order.end());
  for (std::size_t step = 1; step <= 4; ++step) {
    // Four steps go once round the three clips and one further. If the first was at 2, step 1
    // gives (2 + 1) % 3 = 0, TestBeep.
    const std::size_t expected = (static_cast<std::size_t>(first - order.begin()) + step) % order.size();
    EXPECT_EQ(ClipOf(OVSound2D::PlaySoundEffect(inTurn)), order[expected]);
  }
  // A given index is played and not remembered.
  EXPECT_EQ(ClipOf(OVSound2D::PlaySoundEffect(inTurn, 0)), "TestBeep");

  // The double colon leaves index 1 without a name, while 0 and 2 are still clips.
  SoundBaseInfo gap{.Key = "gap", .Name = "TestBeep::TestHiss", .Volume = 1};
  EXPECT_EQ(OVSound2D::PlaySoundEffect(gap, 1), OVSound2D::NO_EFFECT);
  EXPECT_THAT(test::LoggedLines(), Contains("没有指定的音效资源-播放失败:gap"));
  EXPECT_EQ(OVSound2D::PlaySoundEffect({.Key = "none", .Name = "Nothing"}), OVSound2D::NO_EFFECT);
  EXPECT_THAT(test::LoggedLines(), Contains("未找到  Audio Clip :Audio/English/Nothing 和 Audio/Nothing"));
}

TEST_F(Sound2D, AMutexThatPlaysRefusesASoundButAPausedOneDoesNot) {
  // The loop keeps this sound going, so that only the pause below can lift the mutex.
  const int hiss = OVSound2D::PlaySoundEffect({.Key = "hiss", .Name = "TestHiss", .IsLoop = true, .Volume = 1});
  // The mutex is a list of keys separated by commas, and one of them playing is enough to refuse
  // the sound.
  const SoundBaseInfo beep{.Key = "beep", .Name = "TestBeep", .MutexSoundID = "other,hiss", .Volume = 1};
  EXPECT_EQ(OVSound2D::PlaySoundEffect(beep), OVSound2D::NO_EFFECT);
  OVSound2D::PauseEffect(hiss);
  EXPECT_GT(OVSound2D::PlaySoundEffect(beep), 1024);

  // Muted effects are refused after the sounds to stop have been stopped.
  OVSound2D::ResumeEffect("hiss");
  EXPECT_TRUE(OVSound2D::IsPlaySoundEffect("hiss"));
  OVSound2D::SetMuteSoundEffect(true);
  EXPECT_EQ(OVSound2D::PlaySoundEffect({.Key = "x", .Name = "TestBeep", .MutexAndStopSoundID = "hiss"}),
            OVSound2D::NO_EFFECT);
  EXPECT_FALSE(OVSound2D::IsPlaySoundEffect("hiss"));
  // The fixture has no step that unmutes, so the test does it.
  OVSound2D::SetMuteSoundEffect(false);
}

TEST_F(Sound2D, KeepsTwoSourcesAndSweepsAwayTheRest) {
  const int background = SourceCount();
  const SoundBaseInfo beep{.Key = "beep", .Name = "TestBeep", .Volume = 1};
  const int first = OVSound2D::PlaySoundEffect(beep);
  OVSound2D::PlaySoundEffect(beep);
  const int third = OVSound2D::PlaySoundEffect(beep);
  EXPECT_EQ(first, 1025);
  EXPECT_EQ(third, 1027);
  // Three overlapping plays need three sources. The third is over the two that are kept, so it is
  // not in the pool and goes once its beep is over.
  EXPECT_EQ(SourceCount(), background + 3);
  EXPECT_FALSE(OVSound2D::FindEffect(third)->IsInPool);
  test::StepSeconds(2.1f);
  EXPECT_EQ(SourceCount(), background + 2);
  EXPECT_FALSE(OVSound2D::FindEffect(third));
  EXPECT_TRUE(OVSound2D::FindEffect(first));

  // A reused source answers to a new id, and fades out with its new sound's time.
  const int again =
      OVSound2D::PlaySoundEffect({.Key = "hiss", .Name = "TestHiss", .IsLoop = true, .Volume = 1, .FadeOutTime = 1});
  // Ids go on counting even when the source is an old one, so an id held from an earlier sound
  // does not come to mean this one.
  EXPECT_EQ(again, 1028);
  EXPECT_EQ(SourceCount(), background + 2);
  // With false the sound fades over its FadeOutTime of 1 second: it still plays after 0.5 and is
  // silent after 1.1.
  OVSound2D::StopEffect(again, false);
  test::StepSeconds(0.5f);
  EXPECT_TRUE(OVSound2D::IsPlaying(again));
  test::StepSeconds(0.6f);
  EXPECT_FALSE(OVSound2D::IsPlaying(again));
  // Stopping does not drop a pooled source, so its id can still be looked up.
  EXPECT_TRUE(OVSound2D::FindEffect(again));
}

TEST_F(Sound2D, OneShotsPlayOverTheMusicWithoutAnId) {
  const SoundBaseInfo beep{.Key = "shot", .Name = "TestBeep", .Volume = 1};
  // NO_EFFECT is no failure here: the beep plays on the music's source, and there is nothing to
  // find by id or key.
  EXPECT_EQ(OVSound2D::PlaySoundEffectOneShot(beep), OVSound2D::NO_EFFECT);
  EXPECT_TRUE(OVSound2D::Instance()->BackgroundSource()->IsPlaying());
  EXPECT_FALSE(OVSound2D::GetAudioInfo("shot"));
}

TEST_F(Sound2D, PlaysMusicOnceAndStopsItOnce) {
  const SoundBaseInfo music{.Key = "m", .Name = "TestHiss", .Volume = 0.8f, .FadeOutTime = 0.2f};
  OVSound2D::PlayBackground(music);
  OVSound2D::PlayBackground(music);
  // The second call names the music that already plays, so it must neither start nor log it again.
  EXPECT_EQ(std::ranges::count(test::LoggedLines(), "PlayBackgroundMusic Audio/TestHiss"), 1);
  const Ref<SoundSource> source = OVSound2D::Instance()->BackgroundSource();
  test::StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(source->volume, 0.8f);

  OVSound2D::StopBackgroundMusic();
  // A second stop during the fade must not start the fade afresh: the source has to be silent 0.3
  // seconds later, with a fade of 0.2.
  OVSound2D::StopBackgroundMusic();
  test::StepSeconds(0.3f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(OVSound2D::LastPlayingBackgroundName(), "");
}

TEST_F(Sound2D, MufflingComesOffAsItWentOn) {
  OVSound2D::PlayBackground({.Name = "TestHiss", .Volume = 1});
  test::StepSeconds(0.1f);
  const Ref<SoundSource> source = OVSound2D::Instance()->BackgroundSource();

  // By the filter: taking it off leaves the music's volume alone.
  OVSound2D::SetBackgroundFade(false, 0, 0);
  // The filter's cutoff is read after half a second, not right after the call.
  test::StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(source->Owner().GetComponent<LowPassFilter>()->cutoff, 800);
  OVSound2D::RemoveBackgroundFade();
  // A frame has to pass before the removed filter is looked for.
  test::StepFrames();
  EXPECT_FALSE(source->Owner().GetComponent<LowPassFilter>());
  EXPECT_FLOAT_EQ(source->volume, 1);

  // With true the volume itself is lowered, at once here, and taking the fade off has to bring
  // back the 1 from before.
  OVSound2D::SetBackgroundFade(true, 0.2f, 0);
  EXPECT_FLOAT_EQ(source->volume, 0.2f);
  OVSound2D::RemoveBackgroundFade();
  EXPECT_FLOAT_EQ(source->volume, 1);
}

}  // namespace
}  // namespace appshell
