/*
 * Pins down the order in which components get their hooks and the moment at which objects and
 * scenes really come and go. Probes write their hooks into one shared trace, which a case empties
 * with TakeTrace and compares as a single string. Destroying, loading and unloading take effect in
 * a later frame, so many cases look at the state both before and after StepFrames.
 */
#include "engine/base/application.h"
#include "probe.h"

namespace engine {
namespace {

class Life : public testing::Test {
  void SetUp() override { RegisterComponents<Probe, EarlyProbe>(); }
};

TEST_F(Life, ASceneIsCreatedThenEnabledThenAnnouncedThenStartedAfterTheOldOneIsGone) {
  test::LoadSceneText("- {name: Old, Probe: {}}");
  // Drops the hooks of the old object's own start, so that the trace begins with its end.
  Probe::TakeTrace();
  Scenes::OnLoaded.Add([](Scene& scene, LoadMode) { scene.Find("A")->SendMessage("Note", "Loaded"); });
  // B comes first in each phase because of its ORDER, though A stands before it. Off is inactive
  // and gets no hook at all, while C is disabled and gets only Created.
  test::LoadSceneText(R"(
- {name: A, Probe: {}, children: [{name: Off, active: false, Probe: {}}]}
- {name: B, EarlyProbe: {}}
- {name: C, Probe: {enabled: false}})");

  EXPECT_EQ(Probe::TakeTrace(),
            "Old.Disabled Old.Destroyed B.Created A.Created C.Created B.Enabled A.Enabled A.Loaded B.Started A.Started "
            "B.Update A.Update");
}

TEST_F(Life, AnObjectThatDestroysItselfAtCreationGetsOnlyItsLastHook) {
  const Ref<Object> object = test::Spawn("{name: A, Probe: {destroysSelf: true}, children: [{name: B, Probe: {}}]}");
  // Destroy only marks the object. It lives until the frame is stepped, and its child is still
  // created, but neither is enabled or started.
  EXPECT_TRUE(object);
  test::StepFrames();
  EXPECT_FALSE(object);
  EXPECT_EQ(Probe::TakeTrace(), "A.Created B.Created A.Destroyed B.Destroyed");
}

TEST_F(Life, AChildTakenFromADoomedParentSurvives) {
  Object& parent = test::Spawn("{name: A, children: [{name: B, Probe: {}}]}");
  const Ref<Object> child = parent.Child(0);
  parent.Destroy();
  // The child has to leave before the frame in which the parent is really destroyed.
  child->SetParent(nullptr);
  test::StepFrames();
  EXPECT_EQ(Probe::TakeTrace(), "B.Created B.Enabled B.Started B.Update");
}

TEST_F(Life, ReactivationEnablesAgainWithoutStartingOrUpdatingTwice) {
  Object& object = test::Spawn("{name: A, Probe: {}}");
  test::StepFrames();
  Probe::TakeTrace();
  object.SetActive(false);
  // The object is inactive here and hears nothing of the pause. The one Paused in the trace comes
  // from the later call with false, as Probe notes both alike.
  Application::SetPaused(true);
  object.SetActive(true);
  Application::SetPaused(false);
  test::StepFrames();
  EXPECT_EQ(Probe::TakeTrace(), "A.Disabled A.Enabled A.Paused A.Update");
}

TEST_F(Life, AHeldLoadWaitsAtReadyAndKeptObjectsOutliveIt) {
  test::AddAsset("scenes/Next.yaml", "- {name: New}");
  const Ref<Object> kept = Object::Create("Kept"), dropped = Object::Create("Dropped");
  kept->KeepAcrossLoads();
  const auto load = Scenes::LoadAsync("Next");
  load->allowActivation = false;
  test::StepFrames(5);
  // A held load stops at 0.9, and the objects of the old scene live on until activation is
  // allowed.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(dropped);

  load->allowActivation = true;
  test::StepFrames();
  EXPECT_TRUE(load->IsDone() && kept && !dropped);
  // Only New is a root of the active scene, so the kept object is not counted among its roots.
  EXPECT_EQ(Scenes::Active().Roots().size(), 1u);
  EXPECT_FALSE(Scenes::Exists("../scenes/Next"));
}

TEST_F(Life, UnloadingTheActiveSceneWaitsForTheCallAndHandsBackToTheOther) {
  test::LoadSceneText("- {name: Island}");
  // The only loaded scene cannot be unloaded, and the call returns nothing to wait for.
  EXPECT_FALSE(Scenes::Unload("Test"));
  test::AddAsset("scenes/Game.yaml", "[]");
  Scenes::Load("Game", LoadMode::Additive);
  test::StepFrames();
  // New objects go into the active scene, so Piece belongs to Game and ends with it.
  Scenes::SetActive(*Scenes::Find("Game"));
  const Ref<Object> piece = Object::Create("Piece");

  const auto unload = Scenes::Unload("Game");
  EXPECT_TRUE(piece && !unload->IsDone());
  test::StepFrames();
  EXPECT_TRUE(!piece && unload->IsDone());
  EXPECT_EQ(Scenes::Active().Name(), "Test");
}

TEST(Placement, ReparentingKeepsTheWorldPlaceAndZeroScaleGivesNoNaN) {
  Object& parent = test::Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
  Object& child = test::Spawn("{position: [5, 2, 3]}");
  child.SetParent(parent);
  // The child is 4 to the right of the parent. Halved by the scale and turned back by 90 degrees,
  // that is 2 along the local z axis.
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
  parent.Move(UP);
  EXPECT_LT(glm::distance(child.Position(), Vec3(5, 3, 3)), 1e-5f);
  parent.SetLocalScale(0);
  child.SetPosition({9, 9, 9});
  // A scale of zero cannot be divided out, so the local position becomes zero instead of infinity
  // or NaN.
  EXPECT_EQ(child.LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace engine
