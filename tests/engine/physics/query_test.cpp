/*
 * Checks ray casts, sphere sweeps, overlaps and closest points against shapes whose answers can be
 * worked out by hand or by a separate formula. Sweep and Names turn the results into plain lists
 * that are easy to compare. Objects are spawned and moved without stepping a frame, so the queries
 * must see them as they stand at the moment of the call.
 */
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using test::Spawn;
using testing::ElementsAre;

class Queries : public PhysicsFixture {
 protected:
  static std::vector<Hit> Sweep(Vec3 from, Vec3 direction, float radius, float length) {
    std::array<Hit, 5> room;
    const std::span<Hit> hits = Physics::SweepSphere({from, direction}, radius, length, room);
    // The span points into the local array, so the hits are copied out before it goes.
    return {hits.begin(), hits.end()};
  }

  static std::vector<std::string> Names(const std::vector<Hit>& hits) {
    std::vector<std::string> names;
    for (const Hit& hit : hits) names.push_back(hit.object->name);
    return names;
  }
};

TEST_F(Queries, RaysMeetEveryShapeNearestFirst) {
  Spawn("{name: Mesh, position: [0.25, 0, 20], scale: 2, layer: Wall, MeshCollider: {}}");
  Spawn("{name: Pill, position: [0, -1, 15], CapsuleCollider: {radius: 1, height: 6}}");
  Spawn("{name: Ball, position: [0, 0, 10], scale: [1, -4, 1], SphereCollider: {isTrigger: true}}");
  Spawn("{name: Box, position: [0, 0, 4], BoxCollider: {size: 2, center: [0, 0, 1]}}");
  Spawn("{name: Around, SphereCollider: {radius: 2}}");
  Spawn("{name: Shrunk, position: [0, 0, 3], scale: 0, SphereCollider: {}}");

  // Near faces: Box 4 + 1 - 1 = 4; Ball takes its largest absolute scale, so 10 - 0.5 * 4 = 8;
  // Pill 15 - 1 = 14. Around holds the ray's start and Shrunk has scale 0, so neither is hit.
  const std::vector<Hit> hits = Physics::CastRayAll({});
  ASSERT_THAT(Names(hits), ElementsAre("Box", "Ball", "Pill", "Mesh"));
  const float distances[] = {4, 8, 14, 20};
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(hits[i].point, IsAt(FORWARD * distances[i]));
    EXPECT_THAT(hits[i].normal, IsAt(-FORWARD));
  }
  // The mesh is shifted right by 0.25 at scale 2, so the ray meets it 0.125 left of its middle:
  // 0.5 - 0.125 = 0.375.
  EXPECT_THAT(hits[3].uv, IsAt(Vec2(0.375f, 0.5f)));

  EXPECT_THAT(Names(Physics::CastRayAll({}, 15, {.hitsTriggers = false})), ElementsAre("Box", "Pill"));
  EXPECT_EQ(Physics::CastRay({}, ENDLESS, {LayerMask::Of({"Wall"})})->object->name, "Mesh");
}

TEST_F(Queries, SeeChangesWithoutAFrameBetween) {
  Object& parent = Spawn("{name: Parent, children: [{name: Box, position: [0, 0, 5], BoxCollider: {}}]}");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Physics::CastRay({}));
    parent.Move(RIGHT * 3.0f);
    EXPECT_FALSE(Physics::CastRay({}));
    parent.Move(RIGHT * -3.0f);
  }
  parent.SetActive(false);
  EXPECT_FALSE(Physics::CastRay({}));
  parent.SetActive(true);
  parent.GetComponentInChildren<Collider>()->SetCenter(FORWARD);
  EXPECT_FLOAT_EQ(Physics::CastRay({})->distance, 5.5f);
}

TEST_F(Queries, SweepsHaveNoMargin) {
  // Its left face is at 1.75 - 1 = 0.75, just the sphere's radius from x = 0, so a start there
  // touches without overlapping.
  Spawn("{name: Wall, position: [1.75, 0, 0], BoxCollider: {size: [2, 4, 400]}}");
  EXPECT_TRUE(Sweep({-0.001f, 0, -100}, FORWARD, 0.75f, 50).empty()) << "beside it";
  EXPECT_TRUE(Sweep({0, 0, -100}, FORWARD, 0.75f, 50).empty()) << "along it";
  EXPECT_TRUE(Sweep({0, 0, 0}, -RIGHT, 0.75f, 5).empty()) << "away from it";
  EXPECT_TRUE(Sweep({0, 0, 0}, Vec3(0), 0.75f, 5).empty()) << "nowhere";
  // The gap is 0.75 - (-1 + 0.75) = 1, a thousandth more than the sweep.
  EXPECT_TRUE(Sweep({-1, 0, 0}, RIGHT, 0.75f, 0.999f).empty()) << "short of it";
  EXPECT_GT(Sweep({0, 0, 0}, RIGHT, 0.75f, 5).at(0).distance, 0) << "touching is no overlap";
  // An overlap at the start counts as a hit at 0 even when the sweep leads out of the box.
  EXPECT_EQ(Sweep({0.01f, 0, 0}, -RIGHT, 0.75f, 5).at(0).distance, 0);
}

TEST_F(Queries, SweepsAgreeWithTheDistanceToABox) {
  Random random(7);
  Object& box = Spawn("{name: Box, BoxCollider: {}}");
  for (int round = 0; round < 3000; ++round) {
    const Vec3 size = glm::abs(random.InsideSphere()) * (round % 3 == 0 ? 300.0f : 6.0f) + 0.01f;
    box.SetLocalScale(size);
    box.SetLocalEuler(round % 2 == 0 ? Vec3(0) : random.InsideSphere() * 180.0f);
    // Turns the point into the box's own frame and measures past the half sizes; inside, every
    // part clamps to 0. For an unturned box of side 2, (4, 5, 0) gives (3, 4, 0), so 5.
    const auto distanceAt = [&](Vec3 point) {
      return glm::length(glm::max(glm::abs(glm::inverse(box.Rotation()) * point) - size / 2.0f, 0.0f));
    };
    const Ray path{random.InsideSphere() * 12.0f, Normalized(random.InsideSphere())};
    const float radius = random.Range(0.1f, 2.0f);
    const std::vector<Hit> hits = Sweep(path.origin, path.direction, radius, 20);

    const float free = hits.empty() ? 20 : hits[0].distance;
    // Distance 0 stands for an overlap at the start, so the checks of the free path and of the
    // contact do not apply.
    if (free == 0) {
      ASSERT_LT(distanceAt(path.origin), radius) << round;
      continue;
    }
    // A hit reported too late fails here, as the path would come nearer than the radius; one
    // reported too early fails in the check after it.
    for (float at = 0; at < free; at += 0.1f) ASSERT_GT(distanceAt(path.PointAt(at)), radius - 1e-3f) << round;
    if (hits.empty()) continue;
    ASSERT_NEAR(distanceAt(path.PointAt(free)), radius, 1e-3f) << round;
    ASSERT_THAT(hits[0].point + hits[0].normal * radius, IsAt(path.PointAt(free))) << round;
  }
}

TEST_F(Queries, NoRaySlipsBetweenTheGroundsTriangles) {
  // The sea's top is at -0.55 + 0.5 = -0.05, so a ray that slipped between two triangles would hit
  // Sea instead of Land.
  Spawn("{name: Sea, position: [0, -0.55, 0], BoxCollider: {size: [2000, 1, 2000]}}");
  Spawn("{name: Land, Outline: {points: [[-60, -40], [60, -40], [60, 40], [-60, 40]]}, GroundCollider: {}}");
  const Vec3 eye{0, 30, -35};
  for (float x = -40; x <= 40; x += 1.25f) {
    for (float z = -30; z <= 30; z += 1.25f) {
      const Hit hit = Physics::CastRay({eye, Normalized(Vec3(x, 0, z) - eye)}).value();
      ASSERT_EQ(hit.object->name, "Land");
      ASSERT_THAT(hit.point, IsAt(Vec3(x, 0, z)));
      ASSERT_NEAR(hit.point.y, 0, 1e-6f);
    }
  }
  EXPECT_EQ(Physics::CastRay({{200, 30, 0}, -UP})->object->name, "Sea");
  // The sphere overlaps the ground from the start, so an inner edge reported farther along would
  // show as a distance above 0.
  for (const Hit& floor : Sweep({3, 0, 3}, RIGHT, 0.75f, 30)) EXPECT_EQ(floor.distance, 0);
}

TEST_F(Queries, FindOverlapsAndClosestPoints) {
  const auto box = Spawn("{name: Box, position: [3, 0, 3], BoxCollider: {size: 2}}").GetComponent<Collider>();
  const auto ball = Spawn("{name: Ball, position: [-3, 0, 0], SphereCollider: {radius: 1}}").GetComponent<Collider>();
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 2.8f), ElementsAre(ball));
  // The box's nearest corner (2, 0, 2) is 2.83 away, between the two radii. The ball is nearer but
  // comes second, so the order is not by distance.
  EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 2.9f), ElementsAre(box, ball));

  // ClosestPoint answers for a disabled collider too.
  ball->SetEnabled(false);
  EXPECT_THAT(ball->ClosestPoint(Vec3(0)), IsAt(Vec3(-2, 0, 0)));
  EXPECT_THAT(box->ClosestPoint(Vec3(0)), IsAt(Vec3(2, 0, 2)));
  EXPECT_THAT(box->ClosestPoint({3.5f, 0, 3}), IsAt(Vec3(3.5f, 0, 3)));
}

}  // namespace
}  // namespace engine
