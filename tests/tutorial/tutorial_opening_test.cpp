/*
 * Plays the tutorial's opening in simulated time and looks at it just before and just after its
 * turning points. The fixture listens for funnel steps and then loads the scene; the test adds up
 * its own steps, so each check depends on those before it. A second test builds a smaller scene
 * from text, with no fader, to pin down the other way the opening can end.
 */
#include "app/game.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "support/engine_test.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_hatching.h"
#include "tutorial/tutorial_intro.h"

namespace tutorial {
namespace {

using core::TutorialFunnel;
using testing::ElementsAre;
using Fov = TutorialCamera::TutorialCameraFOV;
using StepState = TutorialActivity::TutorialActivityState;

/// The opening boat, then the hatching, under the driver; no calendar opens, so the opening begins with the scene.
class Opening : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    TutorialFunnel::OnTracked.Clear();
    // This is added before the scene loads, so steps reported during the load are caught too. The
    // event is static and the listener holds this fixture, hence the Clear in TearDown.
    TutorialFunnel::OnTracked.Add([this](std::string_view step) { funnel.emplace_back(step); });
    test::LoadScene("TutorialOpening");
    test::StepFrames(1);
    // The ground is inactive at this point, so the search must include inactive objects.
    ground = Scenes::FindComponent<TutorialGround>(Search::All)->Owner();
    intro = Scenes::FindComponent<TutorialIntro>();
  }
  void TearDown() override { TutorialFunnel::OnTracked.Clear(); }

  Ref<TutorialIntro> intro;
  Ref<Object> ground;
  std::vector<std::string> funnel;
};

TEST_F(Opening, TheBoatsViewWidensAndNarrowsInStepsAndTheFadeEndsTheOpening) {
  ASSERT_TRUE(intro);
  EXPECT_FALSE(ground->IsActive());
  const TutorialCamera& camera = *TutorialCamera::Instance();

  // From the start: 1.25 s to the animation, 0.4 s to the boat's sound, then shares of its 10 s.
  const std::pair<float, Fov> views[] = {
      {1.25f + 0.4f + 1.45f, Fov::TEN},    {1.25f + 0.4f + 1.55f, Fov::FIFTEEN},  {1.25f + 0.4f + 3.05f, Fov::NINETEEN},
      {1.25f + 0.4f + 4.45f, Fov::TWENTY}, {1.25f + 0.4f + 5.95f, Fov::THIRTEEN},
  };
  // The times in the table count from the start, so each round steps only the difference: 3.1 s,
  // then 0.1, 1.5, 1.4 and 1.5 s. The first two rows lie 0.05 s either side of the change at 3.15
  // s.
  float elapsed = 0;
  for (const auto& [at, fov] : views) {
    test::StepSeconds(at - elapsed);
    elapsed = at;
    EXPECT_EQ(camera.TargetFov(), fov) << "at " << at << " s";
  }
  EXPECT_FLOAT_EQ(intro->TotalTime(), 10);

  // The fade to black starts at 10.25 s and takes 1.5 s; the island shows only then.
  test::StepSeconds(11.6f - elapsed);
  // At 11.6 s the fade, due to end at 11.75 s, still has 0.15 s to run.
  EXPECT_FALSE(ground->IsActive());
  EXPECT_TRUE(funnel.empty());
  // This brings the time to 11.9 s, just past the end of the fade.
  test::StepSeconds(0.3f);
  EXPECT_EQ(intro->State(), StepState::COMPLETED);
  EXPECT_TRUE(ground->IsActive());
  EXPECT_FALSE(Object::Find("Intro/Boat")) << "the boat is put away";
  EXPECT_THAT(funnel, ElementsAre("2_IntroOver"));

  // The hatching takes over, with the creature still unseen.
  const Ref<TutorialActivity> current = TutorialActivities::Instance()->CurrentActivity();
  ASSERT_TRUE(current->Owner().GetComponent<TutorialHatching>());
  EXPECT_EQ(Scenes::FindComponent<TutorialCharacter>()->Owner().LocalScale(), Vec3(0));
  EXPECT_FALSE(Object::Find("Hatching/Baby")) << "the baby waits unborn";
}

TEST(OpeningWithoutAFader, EndsAtItsLastWaitWithoutAFade) {
  app::InstallGame();
  test::LoadSceneText(R"(
- name: Camera
  position: [0, 100, -173.2]
  rotation: [30, 0, 0]
  Camera: {fieldOfView: 10}
  TutorialCamera: {}
- {name: Ground, layer: Ground, TutorialGround: {}, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}
- name: Steps
  TutorialActivities: {}
  children:
    - {name: Intro, template: Tutorial/Intro, position: [0, 0, 30], set: {TutorialIntro.tutorialIslandGround: /Ground}}
)");
  test::StepFrames(1);
  const Ref<TutorialIntro> intro = Scenes::FindComponent<TutorialIntro>();
  // The last wait ends at 10.25 s. The checks at 10.2 s and 10.3 s leave no room for a fade of 1.5
  // s.
  test::StepSeconds(10.2f);
  EXPECT_NE(intro->State(), StepState::COMPLETED);
  test::StepSeconds(0.1f);
  EXPECT_EQ(intro->State(), StepState::COMPLETED);
  EXPECT_TRUE(Object::Find("Ground"));
}

}  // namespace
}  // namespace tutorial
