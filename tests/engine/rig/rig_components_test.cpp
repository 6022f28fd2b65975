/*
 * Covers the components that put a rig into a scene: the renderer in the world, the graphic in a
 * canvas, pins that follow a bone and slices that draw one part separately. Each case spawns
 * objects from YAML, advances time by whole frames or by Step, and then looks at track times,
 * positions or pixels of a screenshot. The fixture installs the modules and a camera first,
 * because visibility and screenshots depend on them.
 */
#include "engine/input/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/rig/install.h"
#include "engine/rig/rig_graphic.h"
#include "engine/rig/rig_renderer.h"
#include "engine/ui/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class RigComponents : public ::testing::Test {
 protected:
  RigComponents() {
    InstallRender();
    InstallInput();
    InstallUi();
    InstallRig();
    test::Spawn("{name: Camera, position: [0, 2, -10], Camera: {isOrthographic: true, orthographicSize: 3}}");
  }

  static Ref<RigRenderer> SpawnRig(std::string_view yaml) { return test::Spawn(yaml).GetComponent<RigRenderer>(); }
};

TEST_F(RigComponents, WorksWhileInactiveAndMultipliesThreeSpeeds) {
  const auto cub = SpawnRig("{name: Cub, active: false, RigRenderer: {rig: cub, skin: Panda, timeScale: 2}}");
  EXPECT_EQ(cub->GetSkeleton().CurrentSkin()->Name(), "Panda");
  const auto entry = cub->Tracks().Play(0, "Idle", false);
  cub->Tracks().timeScale = 1.5f;
  entry->timeScale = 0.5f;
  // The object is inactive, so a second passes without moving the entry, although its skin and
  // tracks could already be set.
  test::StepSeconds(1);
  EXPECT_EQ(entry->time, 0);

  cub->Owner().SetActive(true);
  test::StepSeconds(1);
  // One second times 2 for the renderer, 1.5 for the tracks and 0.5 for the entry gives 1.5.
  EXPECT_NEAR(entry->time, 1.5f, 1e-3f);

  // With stepsItself off, the next second adds nothing. Only the explicit Step counts: 0.2 times
  // 1.5 is 0.3, which makes 1.8.
  cub->stepsItself = false;
  test::StepSeconds(1);
  cub->Step(0.2f);
  EXPECT_NEAR(entry->time, 1.8f, 1e-3f);
}

TEST_F(RigComponents, VisibilityNeedsNoDrawingAndDoesNotDependOnWhatIsShown) {
  // The animation scales the root to zero, so there is nothing to see of the rig, yet it must
  // count as visible while it stands in view.
  test::AddAsset("rigs/vanishing.yaml",
                 "{art: samples/tiger, slots: {head: root}, animations: {Gone: {root.scale: 0}}}");
  const auto cub = SpawnRig("{name: Cub, RigRenderer: {rig: vanishing, animation: Gone}}");
  test::StepFrames();
  EXPECT_TRUE(cub->IsVisible());
  cub->Owner().SetPosition({30, 0, 0});
  // No frame is stepped after the move, so the answer has to come from the current position.
  EXPECT_FALSE(cub->IsVisible());
}

TEST_F(RigComponents, AHandlerMaySwapTheRig) {
  test::AddAsset("rigs/bust.yaml", "{art: samples/tiger, slots: {head: root}}");
  const auto cub = SpawnRig("{name: Cub, RigRenderer: {rig: cub, skin: Panda}}");
  // The handler replaces the rig while its tracks are still being stepped. The old entry must not
  // report its completion afterwards, even where the same step reaches its end.
  cub->Tracks().OnEvent.Add([&](const TrackEntry&, const std::string&) { cub->SetRig(Rig::Load("bust")); });
  cub->Tracks().Play(0, "HopRight", false)->OnCompleted.Add([] { ADD_FAILURE() << "the old rig completed"; });
  cub->Step(2);
  EXPECT_EQ(cub->Data().name, "bust");
}

TEST_F(RigComponents, APinFollowsItsBoneInTheWorldAndInACanvas) {
  Object& world = test::Spawn(R"(
    {name: Cub, position: [5, 0, 0], scale: 2, RigRenderer: {rig: cub, animation: HopRight},
     children: [{name: Feet, position: [0, 0, 1], BonePin: {bone: hop}}]})");
  Object& canvas = test::Spawn("{name: Cub, RigGraphic: {rig: cub}, children: [{name: Paw, BonePin: {bone: paw}}]}");
  test::StepFrames(23);
  // The pin takes x and y from the bone but keeps its own depth: a local z of 1 under a scale of 2
  // gives 2 in the world.
  EXPECT_LT(glm::distance(world.Child(0).Position(), Vec3(5, 1.8f, 2)), 0.05f);
  EXPECT_LT(glm::distance(canvas.Child(0).LocalPosition(), Vec3(82, 76, 0)), 0.01f);
}

TEST_F(RigComponents, UnknownNamesAreFoundAtLoad) {
  // Each string is spliced into the object's YAML, and some add a child beside the component. The
  // message must quote the unknown name.
  for (const char* faulty :
       {"RigRenderer: {rig: nope}", "RigRenderer: {rig: cub, skin: nope}", "RigGraphic: {rig: cub, animation: nope}",
        "RigRenderer: {rig: cub}, children: [{name: Pin, BonePin: {bone: nope}}]",
        "RigRenderer: {rig: cub}, children: [{name: Front, RigSlice: {from: nope}}]"}) {
    EXPECT_THAT([&] { test::Spawn(fmt::format("{{name: Cub, {}}}", faulty)); },
                ThrowsMessage<LoadError>(HasSubstr("'nope'")));
  }
}

TEST_F(RigComponents, ASliceIsSortedOnItsOwnAndSkinsChangeAtOnce) {
  const auto cub = SpawnRig(R"(
    {name: Cub, RigRenderer: {rig: cub, skin: Panda}, children: [
      {name: Wall, scale: 3, Sprite: {picture: samples/house, color: "#000000", sortingOrder: 1}},
      {name: Head, RigSlice: {from: head, sortingOrder: 2}}]})");
  // Takes a new screenshot on each call, so a change shows without stepping a frame. Blue tells
  // the cases apart: above 0.9 for Panda, 0.2 to 0.6 for Tiger and below 0.1 for the wall.
  const auto blueAt = [](Vec2 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen(Vec3(point, 0));
    return Rendering::Screenshot().Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).b;
  };
  const Vec2 forehead{0.6f, 2.6f};
  EXPECT_GT(blueAt(forehead), 0.9f);
  EXPECT_LT(blueAt({0, 0.7f}), 0.1f);
  cub->GetSkeleton().SetSkin("Tiger");
  EXPECT_NEAR(blueAt(forehead), 0.4f, 0.2f);
  // Without its slice the head is no longer drawn in front, and the wall shows at the same point.
  cub->Owner().Child(1).SetActive(false);
  EXPECT_LT(blueAt(forehead), 0.1f);
}

}  // namespace
}  // namespace engine
