/*
 * Walks a sphere over land ringed by a shore wall and checks that it stays ashore, slides smoothly
 * and comes to rest. Walk aims at a target, sweeps for the nearest obstacle and pushes the step
 * out of it, keeping its state in m_position. Clearance then measures the distance to the shore
 * from the outlines, apart from the physics queries. The constructor loads the scene and reads the
 * outlines, and SetUp derives the rim from them.
 */
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/outline.h"
#include "physics_fixture.h"

namespace engine {
namespace {

constexpr float RADIUS = 0.75f;
constexpr float PADDING = 0.02f;
/// The square of a step so short that the walker gives up.
constexpr float BLOCKED = 0.001f;

/// An island with bays, a narrow cape and a jetty, and a walker that slides along obstacles as the game's do.
class Shore : public PhysicsFixture {
 protected:
  Shore() {
    test::LoadSceneText(R"(
      - name: Island
        Outline: {points: [[-30, -18], [-8, -22], [0, -12], [12, -22], [30, -15], [46, -12], [31, -6], [28, 16],
                           [8, 22], [2, 9], [-6, 21], [-32, 14]]}
        GroundCollider: {}
      - name: Jetty
        Outline: {smooth: false, points: [[-50, -2], [-25, -2], [-25, 2], [-50, 2]]}
      - name: Shore
        ShoreWall: {outlines: [/Island, /Jetty]}
    )");
    for (const auto& outline : Scenes::FindComponents<Outline>()) m_lands.push_back(outline->WorldPoints());
  }

  /// Returns the step that it took.
  Vec3 Walk(Vec3 target, float speed) {
    Vec3 next = MoveTowards(m_position, target, speed * Time::STEP);
    const float reach = glm::distance(next, m_position) + PADDING;
    const Vec3 heading = Normalized(next - m_position);
    std::array<Hit, 8> room;
    const Hit* nearest = nullptr;
    // The sweep starts one reach behind the walker and ends one reach ahead, so a wall that it
    // already touches can be met from outside and not as an overlap.
    for (const Hit& hit : Physics::SweepSphere({m_position - heading * reach, heading}, RADIUS, 2 * reach, room)) {
      if (hit.distance == 0) continue;
      // Chosen by how near the contact lies to the walker, not by sweep distance, which counts
      // from behind it.
      if (!nearest || SquaredLength(hit.point - m_position) < SquaredLength(nearest->point - m_position))
        nearest = &hit;
    }
    // Moves the step along the contact's normal alone, until the centre is RADIUS + PADDING from
    // the surface; what runs along the wall is kept, which makes the slide. With a wall at x = 10
    // and next at x = 9.5, the shift is 10 - 9.5 - 0.77 = -0.27, to 9.23.
    if (nearest) next += Project(nearest->point - next + nearest->normal * (RADIUS + PADDING), nearest->normal);
    next.y = 0;
    return next - std::exchange(m_position, next);
  }

  /// Negative at sea.
  float Clearance() const {
    const Vec2 point = GroundPoint(m_position);
    if (!IsInside(point, m_lands[0]) && !IsInside(point, m_lands[1])) return -1;
    float nearest = ENDLESS;
    for (const Segment& segment : m_rim) nearest = std::min(nearest, DistanceToLine(point, segment, false));
    return nearest;
  }

  void SetUp() override { m_rim = JointRim(m_lands); }

  std::vector<Polygon> m_lands;
  std::vector<Segment> m_rim;
  Vec3 m_position{0};
};

TEST_F(Shore, HoldsAgainstAFingerThatWandersOverTheSea) {
  Random random(3);
  for (int i = 0; i < 30; ++i) {
    Object& rock = test::Spawn(i % 2 == 0 ? "{name: Rock, BoxCollider: {size: [4, 4, 2]}}"
                                          : "{name: Bush, SphereCollider: {radius: 2}}");
    rock.SetPosition(OnGround(random.Pick(m_lands[0]) + random.InsideCircle() * 3.0f));
    rock.SetLocalEuler({0, random.Range(0.0f, 180.0f), 0});
  }
  float least = ENDLESS;
  for (int press = 0; press < 200; ++press) {
    const float speed = press % 3 == 0 ? 8 : 20;
    Vec3 finger = OnGround(random.InsideCircle() * 90.0f);
    const Vec3 drift = OnGround(random.InsideCircle() * 2.0f);
    for (int frame = random.Range(1, 150); frame > 0; --frame) {
      ASSERT_LT(glm::length(Walk(finger += drift, speed)), RADIUS) << "a jump";
      least = std::min(least, Clearance());
      ASSERT_GT(least, RADIUS / 2) << "press " << press << fmt::format(" at {}", m_position);
    }
  }
  // The walker must have come within 0.79 of the rim at least once, or the loop would have proved
  // nothing about the wall.
  EXPECT_LT(least, RADIUS + 2 * PADDING);
}

TEST_F(Shore, LetsAWalkerSlideWithoutJerksAndComeToRest) {
  for (const float speed : {8.0f, 20.0f}) {
    for (float angle = 0; angle < 360; angle += 5) {
      SCOPED_TRACE(fmt::format("towards {} degrees at {}", angle, speed));
      const Vec3 target = FromEuler({0, angle, 0}) * FORWARD * 80.0f;
      m_position = Vec3(0);
      Vec3 last(0);
      int frames = 0;
      // BLOCKED is a square, so the walk ends at a step shorter than about 0.032.
      for (Vec3 step = Walk(target, speed); SquaredLength(step) > BLOCKED; step = Walk(target, speed)) {
        ASSERT_LT(++frames, 1200) << fmt::format("still moving at {}", m_position);
        // A negative dot product is a step against the last one, and that may only be a small
        // settling move.
        if (glm::dot(step, last) < 0)
          EXPECT_LT(glm::length(step), 0.1f) << fmt::format("thrown back at {}", m_position);
        last = step;
      }
      EXPECT_NEAR(Clearance(), RADIUS + PADDING, 0.05f);
    }
  }
}

TEST_F(Shore, BringsAWalkerToRestInASharpCorner) {
  // The tip lies 30 from the back edge, so half width 30 makes a corner of 90 degrees and half
  // width 2 one of under 8.
  for (const float halfWidth : {30.0f, 15.0f, 8.0f, 5.0f, 3.0f, 2.0f}) {
    test::LoadSceneText(fmt::format(R"([{{name: Wedge, ShoreWall: {{outlines: .}},
        Outline: {{smooth: false, points: [[-5, {0}], [-5, -{0}], [25, 0]]}}}}])",
                                    halfWidth));
    // m_lands still holds the fixture's island, so the wedge's own outline is read here and
    // Clearance is not used.
    const Polygon wedge = Scenes::FindComponent<Outline>()->WorldPoints();
    for (float aside = -30; aside <= 30; aside += 2.5f) {
      m_position = Vec3(0);
      for (int frame = 0; frame < 300; ++frame) Walk({60, 0, aside}, 20);
      SCOPED_TRACE(fmt::format("{} wide, towards {}, at {}", halfWidth, aside, m_position));
      EXPECT_TRUE(IsInside(GroundPoint(m_position), wedge));
      EXPECT_LE(SquaredLength(Walk({60, 0, aside}, 20)), BLOCKED);
    }
  }
}

TEST_F(Shore, OpensForAJettyAndLetsRaysThrough) {
  for (int frame = 0; frame < 300; ++frame) Walk({-70, 0, 0}, 20);
  // The jetty ends at x = -50, so the walker leaves the island along it and stops at -49.23.
  EXPECT_THAT(m_position, IsAt(Vec3(-50 + RADIUS + PADDING, 0, 0)));
  EXPECT_FALSE(Physics::CastRay({UP, FORWARD}));
}

}  // namespace
}  // namespace engine
