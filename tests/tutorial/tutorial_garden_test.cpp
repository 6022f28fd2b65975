/*
 * Plays the garden from the end of the hatching: the creature waters a plant, then puts a row of
 * tulips right. Garden::Load does the shared work, loading a scene, finding its parts, completing
 * the hatching and waiting for the creature to stand idle; the other fixtures change the scene
 * beforehand or play further on from there. Water reaches the plant as direct calls to its hit
 * handler, while tulips are tapped at screen points through the camera. The creature must stop in
 * a step's ring before that step responds, and the matching follows once the watering is done.
 */
#include "app/game.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/skeleton/track_entry.h"
#include "presentation/widgets/progress_bar.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_hatching.h"
#include "tutorial/tutorial_matchable.h"
#include "tutorial/tutorial_matching.h"
#include "tutorial/tutorial_mind_bubble.h"
#include "tutorial/tutorial_tool_hold.h"
#include "tutorial/tutorial_tool_hold_part.h"
#include "tutorial/tutorial_tool_hold_tool.h"

namespace tutorial {
namespace {

using core::TutorialFunnel;
using testing::ElementsAre;

/// The garden after the hatching: the watering waits, and the tulips after it.
class Garden : public testing::Test {
 protected:
  void SetUp() override { Load(); }
  void TearDown() override { TutorialFunnel::OnTracked.Clear(); }

  // `beforeTheCreature` runs after the first frame but before the parts are looked up and the
  // hatching is completed, so a fixture can still alter the scene. Without `sceneText` the
  // TutorialGarden scene is loaded.
  void Load(const std::function<void()>& beforeTheCreature = {}, std::string_view sceneText = {}) {
    app::InstallGame();
    TutorialFunnel::OnTracked.Clear();
    TutorialFunnel::OnTracked.Add([this](std::string_view step) { funnel.emplace_back(step); });
    if (sceneText.empty()) {
      test::LoadScene("TutorialGarden");
    } else {
      test::LoadSceneText(sceneText);
    }
    test::StepFrames(1);
    if (beforeTheCreature) beforeTheCreature();
    // Search::All, because these steps may not be active while the hatching is still the current
    // one.
    watering = Scenes::FindComponent<TutorialToolHold>(Search::All);
    matching = Scenes::FindComponent<TutorialMatching>(Search::All);
    character = Scenes::FindComponent<TutorialCharacter>();
    ground = Scenes::FindComponent<TutorialGround>();
    // Completing the hatching brings the creature out and moves the driver on, so this comes after
    // the lookups and before the wait for the creature.
    Scenes::FindComponent<TutorialHatching>()->Complete();
    ASSERT_TRUE(test::StepUntil([&] { return character->CurrentState() == TutorialCharacter::State::IDLE; }, 5));
  }

  static Vec2 Pixel(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

  /// The creature walks into the step's ring and stops there.
  void StandIn(const TutorialActiveArea& area) {
    character->GoTo(area.Position());
    ASSERT_TRUE(test::StepUntil([&] { return character->CurrentState() == TutorialCharacter::State::IDLE; }, 10));
  }

  /// Frames of water on the plant, as the can's drops would bring.
  void Water(TutorialToolHoldPart& plant, float seconds) {
    ParticleEmitter& water = *watering->Tool()->GetComponentInChildren<ParticleEmitter>();
    // Adds up the frame times, so `seconds` is game time and the plant is hit once in each frame
    // of it.
    for (float t = 0; t < seconds; t += Time::Delta()) {
      // Calls the plant's handler directly, so the result does not hang on where the drops of the
      // emitter happen to fall.
      static_cast<ParticleHitHandler&>(plant).ParticlesHit(water);
      test::StepFrames(1);
    }
  }

  Ref<TutorialToolHold> watering;
  Ref<TutorialMatching> matching;
  Ref<TutorialCharacter> character;
  Ref<TutorialGround> ground;
  std::vector<std::string> funnel;
};

// Growth is read from the animation track: its time is how far the plant has grown, and its
// duration is the full growth.
TEST_F(Garden, ThePlantGrowsOnlyUnderWaterAndIsDoneAtTheEndOfItsGrowth) {
  TutorialToolHoldPart& plant = *watering->Part();
  EXPECT_FALSE(plant.Track()) << "nothing counts before the can is out";
  StandIn(*watering->Area());
  ASSERT_TRUE(plant.Track());
  EXPECT_FALSE(ground->IsWalkable());
  EXPECT_FALSE(plant.GetComponent<Collider>()->IsTrigger()) << "the water now meets it";

  // Water at full speed, then none: it slows to a halt within about half a second, its sound with it, and the bar never
  // goes back.
  Water(plant, 1);
  // One second of water at full speed moves the track by about 1.
  const float watered = plant.Track()->AnimationTime();
  EXPECT_NEAR(watered, 1, 0.1f);
  const SoundSource& growing = core::SoundInterface::Instance()->GetSource(plant.Owner());
  EXPECT_TRUE(growing.IsPlaying());
  float shown = plant.Bar()->CurrentProgress();
  for (int frame = 0; frame < 60; ++frame) {
    test::StepFrames(1);
    // Compared with the frame before, not with the start, so that even one small step back would
    // fail.
    EXPECT_GE(plant.Bar()->CurrentProgress(), shown);
    shown = plant.Bar()->CurrentProgress();
  }
  const float halted = plant.Track()->AnimationTime();
  EXPECT_LT(halted - watered, 0.5f);
  EXPECT_FALSE(growing.IsPlaying());
  test::StepSeconds(1);
  // Exact equality is meant here: the track must stand still, not creep.
  EXPECT_EQ(plant.Track()->AnimationTime(), halted);
  EXPECT_FALSE(plant.IsCompleted());

  // Waters for what is left of the growth, with 0.1 s more to carry it past the end.
  Water(plant, plant.Track()->Duration() - halted + 0.1f);
  EXPECT_TRUE(plant.IsCompleted());
  EXPECT_EQ(plant.Track()->Name(), "Grown");
  EXPECT_EQ(plant.Track()->timeScale, 0) << "with a bar, the full plant holds still";
  EXPECT_THAT(funnel, ElementsAre("7_MonsteraWatered"));
  EXPECT_TRUE(ground->IsWalkable());
  EXPECT_TRUE(watering->Tool()->IsToolHiding());
  // Finishing the plant hands over to the matching by way of the driver, in the same run of
  // frames.
  EXPECT_EQ(TutorialActivities::Instance()->CurrentActivity(), Ref<TutorialActivity>(matching));
  test::StepSeconds(0.5f);
  EXPECT_FALSE(plant.Bar()->IsVisible());
}

/// The same garden, with the plant's bar taken away before the watering is shown.
class BarlessGarden : public Garden {
 protected:
  // Calls Load itself and not Garden::SetUp, which would bring the creature out with the bar still
  // in the scene.
  void SetUp() override {
    Load([] { Scenes::FindComponent<presentation::ProgressBar>(Search::All)->Owner().DestroyNow(); });
  }
};

// The bar only shows the growth, so losing it must not stop the plant from finishing. What differs
// is the end: the grown track runs on at scale 1, where with a bar it is held at 0.
TEST_F(BarlessGarden, ThePlantGrowsTheSameAndKeepsSwaying) {
  TutorialToolHoldPart& plant = *watering->Part();
  StandIn(*watering->Area());
  Water(plant, 4);
  EXPECT_TRUE(plant.IsCompleted());
  EXPECT_EQ(plant.Track()->timeScale, 1);
  EXPECT_THAT(funnel, ElementsAre("7_MonsteraWatered"));
}

/// Steps through the watering to the tulips, with the creature in its place.
class Tulips : public Garden {
 protected:
  // Plays the watering through instead of skipping it, so the matching becomes current in the
  // normal way and the funnel already holds one entry when a test starts.
  void SetUp() override {
    Garden::SetUp();
    StandIn(*watering->Area());
    Water(*watering->Part(), 4);
    ASSERT_TRUE(watering->Part()->IsCompleted());
    test::StepSeconds(1);
  }

  // Aims 2.5 units above the flower's origin, and lets 0.7 s pass so that one tap is over before
  // the next.
  void TapFlower(const TutorialMatchable& flower) {
    test::Tap(Pixel(flower.Owner().Position() + Vec3(0, 2.5f, 0)));
    test::StepSeconds(0.7f);
  }
};

// A flower with wrong look n needs 4 - n taps: look 1 takes three, look 2 two and look 3 one.
TEST_F(Tulips, OneIsRightAndTheOthersTakeTheWrongLooksInTurnAndNeedThreeTwoAndOneTaps) {
  const auto& flowers = matching->Matchables();
  ASSERT_EQ(flowers.size(), 4u);
  std::vector<int> looks;
  Ref<TutorialMatchable> right;
  for (const Ref<TutorialMatchable>& flower : flowers) {
    if (flower->Correct()) {
      EXPECT_FALSE(right) << "only one is right";
      right = flower;
    } else {
      looks.push_back(flower->CurrentWrongId());
    }
  }
  ASSERT_TRUE(right);
  EXPECT_THAT(looks, ElementsAre(1, 2, 3)) << "the wrong looks in list order";

  // Before the creature stands by them, a tap does nothing.
  TapFlower(*flowers[right == flowers[0] ? 1 : 0]);
  EXPECT_EQ(flowers[right == flowers[0] ? 1 : 0]->ClickCount(), 0);

  StandIn(*matching->Area());
  ASSERT_TRUE(test::StepUntil([&] { return matching->MindBubble() != nullptr; }, 5));
  EXPECT_FALSE(ground->IsWalkable());
  TapFlower(*right);
  EXPECT_EQ(right->ClickCount(), 0) << "the right one takes no taps";

  std::vector<int> taps;
  for (const Ref<TutorialMatchable>& flower : flowers) {
    if (flower == right) continue;
    EXPECT_TRUE(flower->Hint()) << "a hand taps over each unhappy one";
    int count = 0;
    // Three taps are the most that should be needed, so the limit of 5 ends the loop if a flower
    // never comes right.
    while (!flower->Correct() && count < 5) {
      // The one entry is the watering's, so the matching must not have reported before the last
      // tap.
      EXPECT_TRUE(funnel.size() == 1) << "not done before the last";
      TapFlower(*flower);
      ++count;
    }
    taps.push_back(count);
    EXPECT_FALSE(flower->Hint());
  }
  EXPECT_THAT(taps, ElementsAre(3, 2, 1));
  EXPECT_THAT(funnel, ElementsAre("7_MonsteraWatered", "9_FlowersMatched"));
  EXPECT_TRUE(ground->IsWalkable());
  // Once the row is right, the flowers take no more taps, the one that was right from the start
  // included.
  for (const Ref<TutorialMatchable>& flower : flowers) {
    EXPECT_FALSE(flower->TapCollider()->IsEnabled());
    EXPECT_TRUE(flower->IsGameOver());
  }
  EXPECT_FALSE(matching->MindBubble()) << "the thought has gone";
}

/// A row longer than the looks go round: a tulip has three wrong ones, and here are six tulips.
class LongRow : public Garden {
 protected:
  void SetUp() override {
    // The scene goes from the hatching to the matching with no watering between. The matching
    // template brings four tulips, and Flower5 and Flower6 make six. The camera's 173.2 is 100 /
    // tan 30°, so at a tilt of 30 degrees it looks at the origin.
    Load({}, R"(
- {name: Sound, SoundInterface: {}}
- name: Camera
  position: [0, 100, -173.2]
  rotation: [30, 0, 0]
  Camera: {fieldOfView: 10}
  TutorialCamera: {}
- {name: Ground, layer: Ground, TutorialGround: {}, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
- name: Wuffet
  layer: Ignore Raycast
  TutorialCharacter:
    targetMarkerPrefab: Creature/TargetMarker
    pathMaterial: route
    projectilePrefab: Creature/Ball
    bombPrefab: Creature/Bomb
    itemsBag: Figure/Basket
    characterAnimations: Figure
  SphereCollider: {radius: 0.75, center: [0, 1, 0]}
  Body: {isKinematic: true}
  children: [{name: Figure, template: Creature/Carrier}]
- name: Steps
  TutorialActivities: {}
  children:
    - {name: Hatching, template: Tutorial/Hatching}
    - name: Matching
      template: Tutorial/Matching
      position: [-10.5, 0, 14.5]
      children:
        - {name: Flower5, template: Tutorial/Flower, position: [14.9, 0, 2.5]}
        - {name: Flower6, template: Tutorial/Flower, position: [17.9, 0, 2.5]}
)");
  }
};

// Looks 1 to 3 are given out once each, so of the six tulips three start wrong and the other three
// start right.
TEST_F(LongRow, TheTulipsBeyondTheLooksStartRight) {
  ASSERT_EQ(matching->Matchables().size(), 6u);
  int wrong = 0;
  for (const Ref<TutorialMatchable>& flower : matching->Matchables()) wrong += flower->Correct() ? 0 : 1;
  EXPECT_EQ(wrong, 3);
}

}  // namespace
}  // namespace tutorial
