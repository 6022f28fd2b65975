/*
 * Plays the first minutes in the nursery: tapping the egg until it hatches, bringing the baby its
 * bottle, and tapping the fed baby so that it grows into the creature. The fixture loads the scene
 * and gathers the funnel's reports, and each test then puts the egg or the baby into the state it
 * needs. Fingers act at screen points projected from world places, so the camera and the colliders
 * take part. Time is stepped in seconds, with checks on both sides of a wait to pin down when a
 * change comes.
 */
#include "app/game.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "presentation/hints/ui_hint.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_mind_bubble.h"

namespace tutorial {
namespace {

using core::TutorialFunnel;
using testing::ElementsAre;
using BabyState = TutorialBaby::TutorialBabyState;
using Fov = TutorialCamera::TutorialCameraFOV;

/// The bed of the first run: the egg and, not yet born, the baby, both at the origin.
class Nursery : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::LoadScene("TutorialNursery");
    egg = Scenes::FindComponent<TutorialEgg>();
    baby = Object::Find("Baby")->GetComponent<TutorialBaby>();
    // Clears what an earlier test may have left, and listens after the scene has loaded, so
    // `funnel` starts with what the test itself does.
    TutorialFunnel::OnTracked.Clear();
    TutorialFunnel::OnTracked.Add([this](std::string_view step) { funnel.emplace_back(step); });
  }
  void TearDown() override { TutorialFunnel::OnTracked.Clear(); }

  static Vec2 Pixel(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }
  // The offset is in world units and is added before the projection, so a tap can aim at a body
  // above the object's origin.
  static Vec2 Pixel(const Object& object, Vec3 offset = Vec3(0)) { return Pixel(object.Position() + offset); }

  /// Born, hungry and waiting with its bottle.
  void BringTheBottle() {
    // The egg stands in the same place as the baby, so it is switched off to keep it out of the
    // way of the taps.
    egg->Owner().SetActive(false);
    baby->Initialize();
    baby->Activate();
    // The bottle comes after the baby has been born and then hungry for a while, so this steps
    // through both waits, with 10 s as the limit.
    ASSERT_TRUE(test::StepUntil([&] { return baby->Bottle() != nullptr; }, 10));
    test::StepSeconds(0.3f);
  }

  // Grips the bottle 0.2 above its origin, and steps one frame after the release so that the
  // outcome can be checked.
  void DragBottleTo(Vec3 point) {
    test::Drag(Pixel(baby->Bottle()->Owner(), {0, 0.2f, 0}), Pixel(point));
    test::StepFrames(1);
  }

  Ref<TutorialEgg> egg;
  Ref<TutorialBaby> baby;
  std::vector<std::string> funnel;
};

// Taps are told apart by two signs: each one leaves crumbs, but a crack is counted only when the
// cooldown has passed.
TEST_F(Nursery, TheEggCountsATapOnlyAfterItsCooldownAndHatchesAtTheFourth) {
  baby->Owner().SetActive(false);
  egg->Initialize();
  int hatched = 0;
  egg->OnHatched.Add([&] { ++hatched; });
  test::StepFrames(1);
  ASSERT_TRUE(egg->Hint()) << "a hand shows where to tap";

  // Seconds waited before each tap, and the counted taps after it.
  const std::pair<float, int> taps[] = {{0, 1}, {0.1f, 1}, {0.3f, 1}, {0.6f, 2}, {0.6f, 3}, {0.2f, 3}, {0.6f, 4}};
  // The third tap comes 0.1 + 0.3 = 0.4 s after the first and still adds no crack; the fourth, 0.6
  // s later, brings the count to 2. The tap after 0.2 s is ignored in the same way, so the last
  // one makes 4.
  for (const auto& [wait, cracks] : taps) {
    test::StepSeconds(wait);
    // Counted anew before each tap, because crumbs of earlier taps may still be lying there.
    const size_t crumbs = Object::FindAll("EggTap").size();
    test::Tap(Pixel(egg->Owner(), {0, 1.3f, 0}));
    EXPECT_EQ(Object::FindAll("EggTap").size(), crumbs + 1) << "every tap chips the shell";
    EXPECT_EQ(egg->Cracks(), cracks);
    EXPECT_EQ(hatched, cracks == 4 ? 1 : 0);
  }
  EXPECT_FALSE(egg->Hint());
  EXPECT_THAT(funnel, ElementsAre("3_EggHatched"));
  EXPECT_FALSE(Object::FindAll("EggHatch").empty());

  // A wait of 0.6 s was enough for a tap to count above, so it is the hatching that stops this
  // one, not the cooldown.
  test::StepSeconds(0.6f);
  test::Tap(Pixel(egg->Owner(), {0, 1.3f, 0}));
  EXPECT_EQ(hatched, 1) << "a hatched egg hatches no more";
}

TEST_F(Nursery, TheBabyIsBornHungryAndAsksForItsBottleSoon) {
  egg->Owner().SetActive(false);
  baby->Initialize();
  EXPECT_TRUE(baby->Owner().IsActive());
  EXPECT_EQ(TutorialCamera::Instance()->TargetFov(), Fov::THREE);
  baby->Activate();
  EXPECT_EQ(baby->State(), BabyState::APPEARING);
  ASSERT_TRUE(baby->MindBubble());
  EXPECT_EQ(baby->MindBubble()->IconPicture(), Picture::Find("wishes/love"));
  EXPECT_TRUE(baby->MindBubble()->IsShowing());

  ASSERT_TRUE(test::StepUntil([&] { return baby->State() == BabyState::BORN; }, 5));
  // The waits in bed run at double speed: 3 s born, then 2 s to the bottle, pass in about 1.5 s and 1 s.
  test::StepSeconds(1.3f);
  EXPECT_EQ(baby->State(), BabyState::BORN);
  // The check before this was at 1.3 s, short of 1.5 s, so the baby was still BORN. This brings it
  // to 1.7 s, past the change to HUNGRY.
  test::StepSeconds(0.4f);
  EXPECT_EQ(baby->State(), BabyState::HUNGRY);
  EXPECT_EQ(baby->MindBubble()->IconPicture(), Picture::Find("wishes/bottle"));
  EXPECT_EQ(TutorialCamera::Instance()->TargetFov(), Fov::FIVE);
  test::StepSeconds(0.8f);
  EXPECT_FALSE(baby->Bottle());
  test::StepSeconds(0.4f);
  ASSERT_TRUE(baby->Bottle());
  EXPECT_TRUE(baby->Hint()) << "a hand swipes from the bottle to the baby";

  // Far longer than the waits so far, to show that this thought has no time limit of its own.
  test::StepSeconds(10);
  EXPECT_TRUE(baby->MindBubble()->IsShowing()) << "the hungry thought stays";
  test::Tap(Pixel(baby->Owner(), {0, 1.4f, 0}));
  EXPECT_EQ(baby->State(), BabyState::HUNGRY) << "a hungry baby does not grow when tapped";
}

TEST_F(Nursery, ABottleLetGoFarOffFliesBackAndOneBroughtToTheBabyFeedsIt) {
  BringTheBottle();
  const Ref<TutorialBottle> bottle = baby->Bottle();
  // The place to which a dropped bottle has to return, read before the finger moves it.
  const Vec3 home = bottle->InitialPosition();

  // Press, move and release are separate here, so that the bottle can be checked while it is held.
  test::Press(Pixel(bottle->Owner(), {0, 0.2f, 0}));
  EXPECT_TRUE(bottle->IsHeld());
  EXPECT_FALSE(baby->Hint()) << "touching the bottle takes the hand away";
  test::MoveFinger(Pixel({-8, 1, 0}));
  test::StepFrames(1);
  // A loose bound: the finger points at x = -8, and anything beyond -4 shows that the bottle came
  // along.
  EXPECT_LT(bottle->Owner().Position().x, -4) << "it follows the finger";
  test::Release(Pixel({-8, 1, 0}));
  test::StepSeconds(0.3f);
  EXPECT_LT(glm::distance(bottle->Owner().Position(), home), 0.01f);
  EXPECT_TRUE(baby->Hint()) << "the hand comes back";
  EXPECT_EQ(baby->State(), BabyState::HUNGRY);
  EXPECT_TRUE(funnel.empty());

  // The baby is at the origin, so a release one unit above it counts as bringing the bottle to it.
  DragBottleTo({0, 1, 0});
  EXPECT_EQ(baby->State(), BabyState::FEEDING);
  // The Ref reads as null because the bottle's object has been destroyed.
  EXPECT_FALSE(bottle) << "it is drunk";
  EXPECT_FALSE(baby->Bottle());
  EXPECT_FALSE(baby->MindBubble()->IsShowing());
  EXPECT_THAT(funnel, ElementsAre("4_BabyFed"));

  // No input is given here: feeding turns into growing by itself.
  ASSERT_TRUE(test::StepUntil([&] { return baby->State() == BabyState::GROWING; }, 5));
  EXPECT_EQ(baby->MindBubble()->IconPicture(), Picture::Find("wishes/grow"));
  EXPECT_TRUE(baby->MindBubble()->IsShowing());
  EXPECT_TRUE(baby->Hint());
}

/// Both the baby and its thought take the tap that grows it, once.
class Growing : public Nursery, public testing::WithParamInterface<bool> {};

TEST_P(Growing, ATapOnTheFedBabyOrItsThoughtGrowsItIntoTheCreature) {
  const bool onBubble = GetParam();
  BringTheBottle();
  DragBottleTo({0, 1, 0});
  ASSERT_EQ(baby->State(), BabyState::FEEDING);
  ASSERT_TRUE(test::StepUntil([&] { return baby->State() == BabyState::GROWING; }, 5));
  // Lets the new thought open before it is tapped; the thought test below finds a bubble nearly
  // full size after 0.5 s.
  test::StepSeconds(0.6f);
  int spawned = 0;
  baby->OnCharacterSpawned.Add([&] { ++spawned; });

  const Ref<TutorialMindBubble> bubble = baby->MindBubble();
  // Comes to (0.91, 1.69, 0) from the bubble's origin, the point where the cloud can be tapped.
  const Vec3 cloud = Vec3(0.7f, 1.3f, 0) * 1.3f;
  test::Tap(onBubble ? Pixel(bubble->Owner(), cloud) : Pixel(baby->Owner(), {0, 1.4f, 0}));
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(baby->State(), BabyState::GROWN);
  EXPECT_FALSE(baby->Owner().IsActive());
  EXPECT_FALSE(bubble->IsShowing());
  EXPECT_FALSE(baby->Hint());
  EXPECT_THAT(funnel, ElementsAre("4_BabyFed", "5_BabyGrown"));
  const Ref<Object> sparkle = Object::Find("CharSpawnParticles");
  ASSERT_TRUE(sparkle);
  EXPECT_EQ(sparkle->Position(), Vec3(0, 3, 0)) << "the creature is born where the first run begins";

  // The bubble was hidden by the growing, so it is shown again by hand to give the second tap
  // something to hit.
  bubble->Show(TutorialMindBubble::NEVER);
  test::StepSeconds(0.6f);
  test::Tap(Pixel(bubble->Owner(), cloud));
  EXPECT_EQ(spawned, 1) << "a grown baby grows no more";
}

// Bool() gives false and true, so the test runs once as OnTheBaby and once as OnTheThought.
INSTANTIATE_TEST_SUITE_P(Tutorial, Growing, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheThought" : "OnTheBaby"; });

TEST_F(Nursery, AThoughtHidesByItselfOnlyWhenShownForAWhile) {
  Object& parent = test::Spawn("{name: Spot, position: [0, 2, 0]}");
  const Ref<TutorialMindBubble> bubble =
      Template<TutorialMindBubble>::Find("Tutorial/MindBubble").Instantiate({.parent = parent});
  bubble->Initialize();
  EXPECT_EQ(bubble->Owner().LocalScale(), Vec3(0));
  // Shown for 4 s: still up at 0.5 + 3.3 = 3.8 s, hidden at 4.2 s, and shrunk to nothing by 4.8 s.
  bubble->Show(4);
  test::StepSeconds(0.5f);
  EXPECT_GT(bubble->Owner().LocalScale().x, 0.95f);
  test::StepSeconds(3.3f);
  EXPECT_TRUE(bubble->IsShowing());
  test::StepSeconds(0.4f);
  EXPECT_FALSE(bubble->IsShowing());
  test::StepSeconds(0.6f);
  EXPECT_EQ(bubble->Owner().LocalScale(), Vec3(0));

  bubble->Show(TutorialMindBubble::NEVER);
  // Five times the span that hid it above, so NEVER is seen to mean no time limit.
  test::StepSeconds(20);
  EXPECT_TRUE(bubble->IsShowing());

  // Without a tap effect a tap is still told.
  Object& plain = test::Spawn(
      "{name: Plain, TutorialMindBubble: {icon: Icon}, SphereCollider: {radius: 1, center: [0, 4, 0]}, children: "
      "[{name: Icon, Sprite: {picture: wishes/love}}]}");
  const Ref<TutorialMindBubble> quiet = plain.GetComponent<TutorialMindBubble>();
  int clicks = 0;
  quiet->OnClicked.Add([&] { ++clicks; });
  quiet->Show(TutorialMindBubble::NEVER);
  test::StepSeconds(0.6f);
  // This bubble was given an icon but no tap effect, so the click must arrive while the number of
  // sparkles stays the same.
  const size_t sparkles = Object::FindAll("GemSparkle").size();
  test::Tap(Pixel({0, 4, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Object::FindAll("GemSparkle").size(), sparkles);

  // Unlike the timed hiding above, which leaves the bubble in place at scale 0, Hide(true) removes
  // its object, and 0.7 s is time enough for that.
  quiet->Hide(true);
  test::StepSeconds(0.7f);
  EXPECT_FALSE(Object::Find("Plain")) << "hidden for good, it is gone";
}

}  // namespace
}  // namespace tutorial
