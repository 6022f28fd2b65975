/*
 * Plays short animations on a toy rig and checks the events raised, the pose reached and the
 * pictures shown. The fixture gives each test its own rig, skeleton and tracks; time passes first
 * through the tracks, which raise events into one list, and then through the skeleton, which takes
 * its pose from them. The expected numbers follow from the animations' lengths and the rig's fade
 * of 0.2 seconds.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/time.h"
#include "engine/skeleton/rig_tracks.h"
#include "support/engine_test.h"
#include "toy_rig.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    tracks.OnEvent.Add([this](const TrackEntry&, const std::string& name) { heard.push_back(name); });
  }

  void Run(float seconds, float step = Time::STEP) {
    for (int i = 0; i < std::lround(seconds / step); ++i) {
      tracks.Advance(step);
      skeleton.Animate(tracks, step);
    }
  }
  // Completions are heard only from entries passed through here. The handler copies the name
  // instead of holding the entry, which would then own itself.
  std::shared_ptr<TrackEntry> Heard(std::shared_ptr<TrackEntry> entry) {
    entry->OnCompleted.Add([this, name = entry->Name()] { heard.push_back(name + " done"); });
    return entry;
  }
  /// In drawing units.
  float BodyX() const { return skeleton.BonePosition(rig.BoneIndex("body")).x * rig.unit; }
  // In degrees from -180 to 180, so a full turn of 360 reads as 0.
  float TurnOf(std::string_view bone) const {
    const Vec2 up = skeleton.BoneTransform(rig.BoneIndex(bone)).y;
    return glm::degrees(std::atan2(up.x, up.y));
  }

  const Rig rig = test::ToyRig(R"(
  Slide: {length: 1, body.x: [0, 100 linear], arm_l.turn: 20}
  Throw: {length: 0.7, events: {0: Start, 0.3: Release, 0.31: Recover, end: End}}
  Aside: {length: 0.5, body.x: -40}
  Spin: {length: 0.5, body.turn: ramp 360}
  Cracked: {cracks.show: crack2, arm_l.above: head, hat.alpha: 0})");
  Skeleton skeleton{rig};
  RigTracks tracks{rig};
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AOneShotStopsExactlyAtItsEndAndCompletesOnce) {
  const auto entry = Heard(tracks.Play(0, "Throw", false));
  Run(2, 0.05f);
  EXPECT_EQ(entry->time, entry->Duration());
  EXPECT_THAT(heard, ElementsAre("Start", "Release", "Recover", "End", "Throw done"));
}

TEST_F(SkeletonTest, ALoopRaisesEverythingEachTimeRoundEvenInOneStep) {
  // From 0.5 the step reaches 1.5: past the end at 0.7, through a whole round to 1.4, and 0.1 into
  // a third, whose Start is the last one heard.
  Heard(tracks.Play(0, "Throw", true))->time = 0.5f;
  tracks.Advance(1);
  EXPECT_THAT(heard, ElementsAre("End", "Throw done", "Start", "Release", "Recover", "End", "Throw done", "Start"));
}

TEST_F(SkeletonTest, AReplacedEntryRaisesNothingWhileItFadesOut) {
  Heard(tracks.Play(0, "Throw", false));
  tracks.Queue(0, "Throw", false);
  // Stops 0.05 seconds short of End, which the old entry would pass during its fade. The queued
  // Throw must go too, or its Start would be heard.
  Run(0.65f);
  heard.clear();
  tracks.Play(0, "Aside", false);
  Run(2);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, AHandlerThatPlaysSomethingElseSilencesTheRestOfTheStep) {
  tracks.OnEvent.Add([this](const TrackEntry&, const std::string& name) {
    if (name == "Release") tracks.Play(0, "Aside", false);
  });
  Heard(tracks.Play(0, "Throw", false));
  tracks.Queue(0, "Slide", true);
  tracks.Advance(5);
  EXPECT_THAT(heard, ElementsAre("Start", "Release"));
  EXPECT_EQ(tracks.CurrentName(0), "Aside");
}

TEST_F(SkeletonTest, AQueuedEntryStartsAtTheCompletionOrAfterItsDelay) {
  Heard(tracks.Play(0, "Aside", true));
  Run(0.6f);
  Heard(tracks.Queue(0, "Cracked", false));
  const auto slide = tracks.Queue(0, "Slide", false);
  tracks.Queue(0, "Aside", true, 1.5f);
  // The step goes from 0.6 to 1.3. Aside ends its second round at 1.0, Cracked has no length and
  // completes at once, and Slide gets the remaining 0.3. The delay of 1.5 counts from the start of
  // Slide, which is at 1.4 after the next run and past 1.5 after the last.
  tracks.Advance(0.7f);
  EXPECT_THAT(heard, ElementsAre("Aside done", "Aside done", "Cracked done"));
  EXPECT_NEAR(slide->time, 0.3f, 1e-4f);
  Run(1.1f);
  EXPECT_EQ(tracks.CurrentName(0), "Slide");
  Run(0.2f);
  EXPECT_EQ(tracks.CurrentName(0), "Aside");
}

TEST_F(SkeletonTest, AnEntryCanStandStillOrRunBackwards) {
  const auto entry = Heard(tracks.Play(0, "Slide", false));
  tracks.timeScale = 2;
  // The two scales multiply: 2 * 0.25 runs Slide at half speed, so one second brings x to 50.
  entry->timeScale = 0.25f;
  Run(1);
  EXPECT_NEAR(BodyX(), 50, 0.01f);
  entry->timeScale = 0;
  tracks.Queue(0, "Aside", true);
  Run(3);
  EXPECT_NEAR(BodyX(), 50, 0.01f);
  entry->timeScale = -1;
  Run(1);
  EXPECT_EQ(entry->time, 0);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SkeletonTest, AHigherTrackTakesOnlyItsOwnChannelsAndGivesThemBack) {
  tracks.Play(0, "Slide", false);
  tracks.Play(2, "Aside", false);
  tracks.QueueEmpty(2);
  Run(0.25f);
  EXPECT_NEAR(BodyX(), -40, 0.01f);
  EXPECT_NEAR(TurnOf("arm_l"), 20, 0.01f);
  // By 0.75 seconds Aside has ended, at 0.5, and its fade to the empty entry too, at 0.7, so the
  // body follows Slide again.
  Run(0.5f);
  EXPECT_NEAR(BodyX(), 75, 0.01f);
  EXPECT_EQ(tracks.Current(2), nullptr);
}

TEST_F(SkeletonTest, AnInterruptedFadeGoesOnFromWhereItWas) {
  tracks.Play(0, "Slide", false);
  Run(1);
  tracks.Play(0, "Aside", true);
  // Halfway through the fade x is 100 * 0.5 - 40 * 0.5 = 30, and the turn, which Aside does not
  // set, is half of 20.
  Run(0.1f);
  EXPECT_NEAR(BodyX(), 30, 0.01f);
  EXPECT_NEAR(TurnOf("arm_l"), 10, 0.01f);
  tracks.Play(0, "Throw", true);
  skeleton.Animate(tracks, 0);
  EXPECT_NEAR(BodyX(), 30, 0.01f);
}

TEST_F(SkeletonTest, AFadeDoesNotUnwindAFullTurn) {
  tracks.Play(0, "Spin", false);
  Run(0.6f);
  tracks.Play(0, "Aside", true);
  // Blending 360 toward 0 as plain numbers would show half a turn here.
  Run(0.1f);
  EXPECT_NEAR(TurnOf("body"), 0, 0.01f);
}

TEST_F(SkeletonTest, AFadeCanBeSteeredByHand) {
  const auto entry = tracks.Play(0, "Aside", false);
  entry->mixDuration = 1;
  for (const float fill : {0.99f, 0.25f}) {
    // With a mixDuration of 1, mixTime is the weight itself. The step that follows moves it on a
    // little, hence the wide tolerance.
    entry->mixTime = fill;
    Run(Time::STEP);
    EXPECT_NEAR(BodyX(), -40 * fill, 1);
  }
}

TEST_F(SkeletonTest, AnAttachmentSetByHandOutlastsAnimations) {
  skeleton.SetAttachment("cracks", "crack1");
  tracks.Play(0, "Cracked", true);
  Run(0.1f);
  EXPECT_EQ(skeleton.ShownAttachment("cracks"), "crack2");
  tracks.Play(0, "Slide", true);
  Run(0.5f);
  EXPECT_EQ(skeleton.ShownAttachment("cracks"), "crack1");
  skeleton.ResetSlots();
  EXPECT_EQ(skeleton.ShownAttachment("cracks"), "");
}

TEST_F(SkeletonTest, PiecesComeInTheOrderThatTheAnimationAsksFor) {
  tracks.Play(0, "Cracked", true);
  Run(0.1f);
  std::vector<Skeleton::Piece> pieces;
  skeleton.CollectPieces(pieces);
  std::vector<std::string> names;
  for (const Skeleton::Piece& piece : pieces) names.push_back(rig.attachments[piece.attachment].name);
  EXPECT_THAT(names, ElementsAre("arm_r", "head", "arm_l", "eye_l_open", "eye_r_open", "crack2"));
}

TEST_F(SkeletonTest, AMergeIntoTheLiveSkinShowsOnEverySkeletonThatWearsIt) {
  const int hat = rig.AttachmentIndex(rig.SlotIndex("hat"), "hat");
  skeleton.SetSkin("Panda");
  EXPECT_EQ(skeleton.PictureOf(rig.AttachmentIndex(rig.SlotIndex("head"), "head")), "panda/head");
  EXPECT_EQ(skeleton.PictureOf(hat), "toy/hat");
  EXPECT_FLOAT_EQ(skeleton.BonePosition(rig.BoneIndex("arm_r")).x, 0.8f);

  Skeleton twin(rig);
  twin.SetSkin(skeleton.CurrentSkin());
  const int revision = twin.SkinRevision();
  Skin item("Item");
  item.Merge(*rig.SkinNamed("HatTemplate"));
  // Comes after the merge, because the template's none for the hat would otherwise replace the
  // crown, as the last merge below does.
  item.Set({rig.SlotIndex("hat"), "hat", "hats/crown"});
  skeleton.CurrentSkin()->Merge(item);
  EXPECT_EQ(twin.PictureOf(hat), "hats/crown");
  EXPECT_NE(twin.SkinRevision(), revision);

  skeleton.CurrentSkin()->Merge(*rig.SkinNamed("HatTemplate"));
  EXPECT_EQ(twin.PictureOf(hat), "");
}

TEST_F(SkeletonTest, AFloppyBoneTrailsAndSettlesAtAnyStepRate) {
  for (const float step : {Time::STEP, 0.1f}) {
    tracks.ClearAll();
    skeleton.ResetPose();
    tracks.Play(0, "Slide", false);
    Run(0.2f, step);
    EXPECT_LT(TurnOf("ear"), -1);
    Run(3, step);
    EXPECT_NEAR(TurnOf("ear"), 0, 0.05f);
  }
}

}  // namespace
}  // namespace engine
