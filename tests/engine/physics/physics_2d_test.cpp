/*
 * Runs 2D bodies against boxes, triggers and overlap queries and checks where they end up. Most
 * bodies come from Rock: a circle of radius 0.5 without gravity, at depth 3, so that a test adds
 * just the force it is about. Positions are compared after whole frames, some with a small
 * tolerance. Where events matter, a diary on one object collects them.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/point_effector_2d.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using test::Spawn;
using testing::ElementsAre;
using testing::IsEmpty;
using Diary = ContactDiary<Collider2D>;

class Flat : public PhysicsFixture {
 protected:
  static Body2D& Rock(Vec2 position, Vec2 velocity = Vec2(0)) {
    Object& rock = Spawn("{name: Rock, CircleCollider2D: {}, Body2D: {gravityScale: 0}}");
    rock.SetPosition(Vec3(position, 3));
    rock.GetComponent<Body2D>()->velocity = velocity;
    return *rock.GetComponent<Body2D>();
  }
};

TEST_F(Flat, ABodyHitsABobbingObstacleOnce) {
  Object& raft = Spawn("{name: Raft, BoxCollider2D: {size: [2, 6]}}").AddComponent<Diary>().Owner();
  Body2D& rock = Rock({4, 0});
  for (int frame = 0; frame < 120; ++frame) {
    // Set anew each frame, because the raft stops the rock and the push has to go on for the
    // contact to be tried.
    rock.velocity = {-3, 0};
    raft.SetPosition({0, std::sin(static_cast<float>(frame) / 10) / 4, 0});
    test::StepFrames();
  }
  EXPECT_THAT(Diary::Take(), ElementsAre("Raft hits Rock"));
  // The raft's side is at 1 and the rock's radius is 0.5. The depth of 3 must survive the flat
  // simulation.
  EXPECT_NEAR(rock.Position().x, 1.5f, 0.03f);
  EXPECT_EQ(rock.Owner().Position().z, 3);

  raft.GetComponent<Collider2D>()->SetEnabled(false);
  rock.velocity = {-3, 0};
  test::StepSeconds(1);
  EXPECT_THAT(Diary::Take(), IsEmpty());
  // A second at speed 3 leads from 1.5 to -1.5, right through the disabled raft, and its going is
  // not reported as a leave.
  EXPECT_NEAR(rock.Position().x, -1.5f, 0.03f);
}

TEST_F(Flat, AChangeOfLayerLetsATouchingBodyThrough) {
  Spawn("{name: Bank, layer: Wall, BoxCollider2D: {size: [20, 1]}, LayerCollisions: {ignore: {Enemy: [Wall]}}}");
  Body2D& rock = Rock({0, 2});
  rock.gravityScale = 1;
  test::StepSeconds(1);
  EXPECT_NEAR(rock.Position().y, 1, 0.03f);
  // The rock lies on the bank, at 0.5 + 0.5 = 1. The rule against Wall applies from now on, so the
  // contact already made has to be given up.
  rock.Owner().SetLayer(Layer::Named("Enemy"));
  test::StepSeconds(1);
  EXPECT_LT(rock.Position().y, -3);
}

TEST_F(Flat, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  Body2D& rock = Rock({0, 0}, {-3, 0});
  rock.MovePosition({0.5f, 1});
  test::StepFrames();
  // The velocity would have added -0.05 in this step; it is left out of the move but kept for
  // later.
  EXPECT_THAT(rock.Position(), IsAt(Vec2(0.5f, 1)));
  EXPECT_THAT(rock.velocity, IsAt(Vec2(-3, 0)));
}

TEST_F(Flat, AnEffectorPushesWhatIsInItsTriggerOnceEnabled) {
  Object& bomb = Spawn(R"({name: Bomb, Body2D: {gravityScale: 0}, CircleCollider2D: {}, children: [
      {name: Blast, CircleCollider2D: {radius: 3, isTrigger: true}, PointEffector2D: {force: 60, enabled: false}}]})");
  bomb.AddComponent<Diary>();
  Body2D& near = Rock({0, 2});
  Body2D& far = Rock({5, 0});
  test::StepSeconds(0.5f);
  // Near is 2 away, inside the blast radius of 3, and far at 5 is outside. The trigger reports
  // near although the effector is still disabled and pushes nothing.
  EXPECT_THAT(Diary::Take(), ElementsAre("Bomb enters Rock"));
  EXPECT_THAT(near.Position(), IsAt(Vec2(0, 2)));

  bomb.GetComponentInChildren<PointEffector2D>()->SetEnabled(true);
  test::StepSeconds(0.5f);
  EXPECT_THAT(Diary::Take(), ElementsAre("Bomb exits Rock"));
  EXPECT_GT(near.Position().y, 5);
  EXPECT_THAT(far.Position(), IsAt(Vec2(5, 0)));
  // The bomb's own body lies in the middle of its blast and must not be moved by it.
  EXPECT_THAT(bomb.Position(), IsAt(Vec3(0)));
}

TEST_F(Flat, OverlapsComeFrontFirstAndSkipWhatHasShrunk) {
  const auto back = Rock({0, 0}).GetComponent<Collider2D>();
  const auto bar = Spawn("{name: Bar, rotation: [0, 0, 90], BoxCollider2D: {size: [6, 1]}}").GetComponent<Collider2D>();
  Spawn("{name: Gone, scale: 0, BoxCollider2D: {}, CircleCollider2D: {}, Body2D: {}}");
  // Bar is at depth 0 and back at 3, so bar comes first, and a minimum depth of 1 leaves only
  // back.
  EXPECT_THAT(Physics2D::OverlapPoint({0, 0}), ElementsAre(bar, back));
  EXPECT_THAT(Physics2D::OverlapPoint({0, 0}, {.minDepth = 1}), ElementsAre(back));
  // Turned by 90 degrees, the bar is 1 wide and 6 high. Unturned it would cover this point.
  EXPECT_THAT(Physics2D::OverlapPoint({2, 0}), IsEmpty());
  // The bar's edge at 0.5 is 0.5 from the centre, just within the radius of 0.6.
  EXPECT_THAT(Physics2D::OverlapCircle({1, 2}, 0.6f), ElementsAre(bar));
  // The corners come with the larger x first, so their order must not matter.
  EXPECT_THAT(Physics2D::OverlapArea({4, 1}, {0.4f, 2}), ElementsAre(bar));
  // Gone has a body as well, so a step must also get through with colliders of no size.
  test::StepFrames();
}

}  // namespace
}  // namespace engine
