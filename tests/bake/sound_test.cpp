/*
 * Bakes effects from recipe texts and music from ABC tunes, then decodes the results and measures
 * pitch, length and loudness, or compares the error text. Bake writes into a named folder under
 * the temporary one and returns an empty string on success, and Baked reads a file back from
 * there. The numbering tests also read the generated header and settings straight from SoundNames.
 */
#include "bake/driver/disk.h"
#include "bake/driver/run_plan.h"
#include "bake/sound/loudness.h"
#include "bake/sound/ogg.h"
#include "bake/sound/plan_sounds.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/sound_names.h"
#include "support/engine_test.h"

namespace bake {
namespace {

using testing::HasSubstr;
using Texts = std::map<std::string, std::string>;

const std::string TUNE_HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=15\nK:C\n";

/// Bakes with an empty cache, and returns the errors.
std::string Bake(const Texts& texts, const std::string& folder = "out") {
  // Without this, a clip could come from an earlier bake in the same test and the comparison
  // between two bakes would prove nothing.
  std::filesystem::remove_all(test::TemporaryFolder() / "cache");
  std::filesystem::create_directories(test::TemporaryFolder() / "tools/bake/sound");
  ReplaceFile(test::TemporaryFolder() / "tools/bake/sound/code.cpp", "// The tool itself");
  const Sources sources(texts);
  Plan plan(sources, test::TemporaryFolder());
  // Planning throws at the first fault, while running collects the errors of its jobs. Both end up
  // as one string, so a case need not say which stage finds its fault.
  try {
    PlanSounds(plan);
  } catch (const SourceError& error) {
    return error.what();
  }
  const auto errors = RunPlan(plan, Cache(test::TemporaryFolder() / "cache"), test::TemporaryFolder() / folder).errors;
  return errors.empty() ? "" : *errors.begin();
}

// The path starts at the temporary folder. The file must exist, since the result of Find is used
// unchecked.
std::string Baked(const std::string& path) { return Sources(test::TemporaryFolder()).Find(path)->text; }

// Counts how often the wave rises through zero, which is once a cycle for a plain tone: 440 rises
// in one second are 440 hertz.
double Hertz(const Samples& samples) {
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises / ToSeconds(samples.size());
}

TEST(SoundBake, RecipesPassOnTheirWordsAndEveryClipIsLevelledAndReported) {
  // The recipe is in one file and its users are in another. Its last word, pitches, takes all the
  // words that remain, so Low passes on both A4 and 440.
  ASSERT_EQ(Bake({{"sounds/a.sounds", "recipe hum seconds pitches: tone $pitches for=$seconds decay=0 bright=0\n"},
                  {"sounds/b.sounds", R"(
sound Low room=0: hum 1 A4 440 gain=-30  # a comment, not F#5
sound High room=0 length=0.75 level=-2
  hum 1 A#4 shift=11
sound Step kind=footstep: noise 900
)"}}),
            "");
  const Channels low = DecodeOgg(Baked("out/sounds/Low.ogg"));
  const Channels high = DecodeOgg(Baked("out/sounds/High.ogg"));
  EXPECT_NEAR(Hertz(low[0]), 440, 3);
  // A#4 raised by 11 semitones is A5, which is 880 hertz.
  EXPECT_NEAR(Hertz(high[0]), 880, 3);
  EXPECT_EQ(high[0].size(), ToFrames(0.75));
  // Levelling undoes the gain of -30, so Low still lands on -19. High asks for 2 less, and a
  // footstep is placed 12 lower.
  EXPECT_NEAR(LoudestMoment(low, 400), -19, 0.5);
  EXPECT_NEAR(LoudestMoment(high, 400), -21, 0.5);
  EXPECT_NEAR(LoudestMoment(DecodeOgg(Baked("out/sounds/Step.ogg")), 400), -31, 1);
  EXPECT_THAT(Baked("out/sounds/report.txt"), testing::ContainsRegex("sounds/High +0.750 +-2[01].. +-"));
}

TEST(SoundBake, ATuneLoopsAtItsLastBarLineWithItsEndRingingOverItsStart) {
  ASSERT_EQ(Bake({{"music/Tune.abc", TUNE_HEAD + "%%MIDI program 73\nzEGE|DFGc|\n"}}), "");
  Channels tune = DecodeOgg(Baked("out/music/Tune.ogg"));
  ASSERT_EQ(tune.size(), 2u);
  // Two bars of four quarter notes at 4 seconds each, with nothing added for the last note's
  // ringing.
  EXPECT_NEAR(ToSeconds(tune[0].size()), 32, 0.001);
  EXPECT_NEAR(OverallLoudness(tune), -23, 0.5);
  tune[0].resize(ToFrames(0.1));
  // The tune opens with a rest of 4 seconds, so sound in its first tenth of a second can only be
  // the last note ringing on over the loop.
  EXPECT_GT(Peak(tune[0]), 0.005f);
}

TEST(SoundBake, AClipDoesNotDependOnWhatElseIsBaked) {
  // Plucked notes, noise and a voice in one clip. The second bake puts twenty other sounds ahead
  // of it, and the result must still be the same byte for byte.
  const std::string sound = "sound A\n  notes harp C4 E4+G4\n  noise 900 grains=80\n  voice ya/C5>E5\n";
  std::string others;
  for (int i = 0; i < 20; ++i) others += fmt::format("sound B{}: notes harp C4 G4 hold=1\n", i);
  ASSERT_EQ(Bake({{"sounds/a.sounds", sound}}, "alone"), "");
  ASSERT_EQ(Bake({{"sounds/a.sounds", others + sound}}, "together"), "");
  EXPECT_TRUE(Baked("alone/sounds/A.ogg") == Baked("together/sounds/A.ogg"));
}

TEST(SoundBake, ABadEffectGivesFileLineAndReason) {
  // A fault inside a recipe is reported at the recipe's line, as with r using itself, but a wrong
  // number of words at the line that uses it. The tone at 1 second starts after its clip of 0.1
  // has ended, so that clip is silent. A level of 6 asks for -19 + 6 = -13, above the range.
  const std::pair<std::string, std::string> cases[] = {
      {"sound A\n  tone H4", "a.sounds:2: 'H4' is not a pitch"},
      {"sound A\n  tone C4 four=1", "a.sounds:2: 'tone' has no option 'four'"},
      {"sound A\n  tone C4 for=-1", "a.sounds:2: '-1' is not a number from"},
      {"sound A\n\n  notes kazoo C4", "a.sounds:3: there is no instrument 'kazoo'"},
      {"sound A: voice xa/C4", "a.sounds:1: 'xa/C4' is not a syllable"},
      {"sound A: honk", "a.sounds:1: there is no recipe 'honk'"},
      {"recipe r: r\nsound A: r", "a.sounds:1: 'r' uses itself"},
      {"recipe r a b: tone $a $b\nsound A: r C4", "a.sounds:2: 'r' takes 2 words"},
      {"sound A: tone C4\nsound A: tone D4", "a.sounds:2: there is a clip 'A' already"},
      {"sound ../A: tone C4", "a.sounds:1: '../A' is not a name"},
      {"sound A: notes harp - -", "a.sounds:1: this layer is silent"},
      {"sound A length=0.1: tone C4 at=1", "a.sounds:1: sounds/A: it is silent"},
      {"sound A level=6: tone C5 for=1", "outside -23 to -17"},
      // Only clipping could make so short a tick loud enough.
      {"sound A room=0: tone C5 for=0.005", "outside -23 to -17"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(Bake({{"sounds/a.sounds", text}}), HasSubstr(error)) << text;
}

TEST(SoundBake, ABadTuneGivesFileLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"CEGE|\nDFG|CEGE|\n", "a.abc:7: Track 0 Bar 1 has 3 time units"},
      {"V:1\nCEGE|CEGE|\nV:2\nC4|\n", "quarter notes long not 8"},
      {"CEGE|\nQ:1/4=20\nCEGE|\n", "one tempo"},
      {"CEGE|\n", "a tune needs 30"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_THAT(Bake({{"music/a.abc", TUNE_HEAD + text}}), HasSubstr(error)) << text;
  }
}

TEST(SoundBake, NumberedSoundsAndTunesMakeTheEnumerationsAndTheSettingsInTheirNumbersOrder) {
  // The files are read with Late before Early, so the expected order can only come from the
  // numbers. Loose has no number and appears in neither output, and the tune's number stands in a
  // comment of its own text.
  const Sources sources(
      Texts{{"sounds/a.sounds", "sound Late ActionSounds=1: tone C5\nsound Loose: tone D5\n"},
            {"sounds/b.sounds", "sound Early ActionSounds=0 level=-1: tone E5\nsound Tap UISounds=0: tone G5\n"},
            {"music/Theme.abc", "X:1\nT:Theme\n% BackgroundMusic=1\nK:C\nC4|\n"}});
  std::vector<Layer> sounds = RecipeBook(sources.Under("sounds", ".sounds")).Sounds();
  const SoundNames names(sounds, sources.Under("music", ".abc"));
  // Music is numbered from 1, because 0 is taken by Custom.
  EXPECT_THAT(names.Header(), HasSubstr("enum class BackgroundMusic {\n  Custom,\n  Theme,\n};"));
  EXPECT_THAT(names.Header(), HasSubstr("enum class ActionSounds {\n  Early,\n  Late,\n};"));
  EXPECT_THAT(names.Header(), HasSubstr("enum class VoiceSounds {\n};"));
  // A group without sounds is still written, as an empty map.
  EXPECT_EQ(names.Settings(),
            "# The clip that each of the game's sounds plays. A sound that is left out is silent.\n\n"
            "music:\n  Theme: Theme\n\nuiSounds:\n  Tap: Tap\n\nvoices: {}\n\nminigames: {}\n\n"
            "popularActionSounds:\n  Early: Early\n  Late: Late\n\nactivities: {}\n");

  // A number is no part of how a sound sounds, and a folder whose sounds have none has no settings.
  const std::string sound = ": tone C5 for=0.3 decay=0.5\n";
  ASSERT_EQ(Bake({{"sounds/a.sounds", "sound A" + sound}}, "plain"), "");
  ASSERT_EQ(Bake({{"sounds/a.sounds", "sound A ActivitySounds=0" + sound}}, "numbered"), "");
  // The number goes into the header and the settings only, so adding one must leave the clip's
  // bytes as they were.
  EXPECT_TRUE(Baked("plain/sounds/A.ogg") == Baked("numbered/sounds/A.ogg"));
  EXPECT_FALSE(std::filesystem::exists(test::TemporaryFolder() / "plain/data/Audio/DefaultAudioSettings.yaml"));
  EXPECT_THAT(Baked("numbered/data/Audio/DefaultAudioSettings.yaml"), HasSubstr("\nactivities:\n  A: A\n"));
}

TEST(SoundBake, ABadNumberGivesFileLineAndReason) {
  const std::string sounds = "sounds/a.sounds";
  // Numbers must be whole, used once and without gaps: 0 and 2 fail because 1 is missing. A
  // misspelt group counts as an unknown option, and a tune's file name has to serve as an
  // enumerator, which 9 cannot.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {sounds, "sound A ActionSounds=0: tone C4\nsound B ActionSounds=0: tone D4",
       "a.sounds:2: ActionSounds 0 is 'A' already"},
      {sounds, "sound A UISounds=0: tone C4\nsound B UISounds=2: tone D4",
       "a.sounds:2: UISounds has no 1: its numbers run"},
      {sounds, "sound A ActionSounds=1.5: tone C4", "a.sounds:1: '1.5' is not a whole number of ActionSounds from 0"},
      {sounds, "sound A ActionSound=0: tone C4", "a.sounds:1: 'sound' has no option 'ActionSound'"},
      {"music/a.abc", "X:1\n% BackgroundMusic=0\n", "a.abc:2: '0' is not a whole number of BackgroundMusic from 1"},
      {"music/9.abc", "X:1\n% BackgroundMusic=1\n", "9.abc:2: '9' is not a name that code can use"},
  };
  for (const auto& [path, text, error] : cases) EXPECT_THAT(Bake({{path, text}}), HasSubstr(error)) << text;
}

}  // namespace
}  // namespace bake
