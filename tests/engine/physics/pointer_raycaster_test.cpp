/*
 * Checks that a pointer ray finds the nearest collider, 3D or 2D, by shrinking the one hit to
 * nothing and asking again until none in the mask is left.
 */
#include "engine/input/pointer_system.h"
#include "engine/render/camera.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using PointerRays = PhysicsFixture;

TEST_F(PointerRays, LandOnTheNearestColliderOfEitherKindWithinTheMask) {
  test::LoadSceneText(R"(
    - {name: Eye, Camera: {}, PointerRaycaster: {eventMask: {except: [Activity]}}, PointerRaycaster2D: {}}
    - {name: Area, position: [0, 0, 5], layer: Activity, SphereCollider: {isTrigger: true}}
    - {name: Egg, position: [0, 0, 10], SphereCollider: {isTrigger: true}}
    - {name: Card, position: [0, 0, 15], BoxCollider2D: {}}
    - {name: Wall, position: [0, 0, 20], BoxCollider: {}}
  )");
  const Vec2 middle = Camera::Main()->WorldToScreen(FORWARD);
  // Egg has radius 0.5 and Wall a half side of 0.5, so they are met at 10 - 0.5 and 20 - 0.5,
  // while the flat Card is met at its own depth.
  for (const auto& [name, depth] : {std::pair("Egg", 9.5f), {"Card", 15}, {"Wall", 19.5f}}) {
    const PointerHit hit = PointerSystem::HitAt(middle);
    ASSERT_EQ(hit.object->name, name);
    EXPECT_THAT(hit.worldPoint, IsAt(FORWARD * depth));
    hit.object->SetLocalScale(0);
  }
  EXPECT_FALSE(PointerSystem::HitAt(middle));
}

}  // namespace
}  // namespace engine
