/*
 * Spawns emitters from short pieces of YAML, steps the engine for a set time and compares particle
 * counts, positions, hits and pixels with values worked out by hand. The numbers rest on 60 frames
 * a second, so a rate of 60 means one particle a frame. The fixture installs rendering, UI and
 * physics besides particles, because some tests draw emitters on a canvas or let them hit
 * colliders.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/install.h"
#include "engine/physics/collider.h"
#include "engine/physics/install.h"
#include "engine/render/camera.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/ui/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::StepFrames;
using test::StepSeconds;

class Plant final : public Component, public ParticleHitHandler {
 public:
  void ParticlesHit(ParticleEmitter&) override { ++hits; }

  int hits = 0;
};

class Emitters : public testing::Test {
 protected:
  Emitters() {
    InstallRender();
    InstallUi();
    InstallPhysics();
    InstallParticles();
  }

  static ParticleEmitter& Make(std::string_view fields) {
    // Doubled braces are literal ones for fmt, so "rate: 10" becomes {name: Effect,
    // ParticleEmitter: {rate: 10}}.
    return *test::Spawn(fmt::format("{{name: Effect, ParticleEmitter: {{{}}}}}", fields))
                .GetComponent<ParticleEmitter>();
  }
};

TEST_F(Emitters, EmitWhatRateAndBurstsSay) {
  // With a life of 100 nothing dies within the 2.5 seconds, so the count is all that was emitted.
  // One run lasts a second by default: a rate of 10 gives 10 once and 25 when looped. The burst of
  // 3 comes at 0, 1 and 2 seconds when looped, which makes 9, and a burst set for the very end of
  // a run still counts: 3 + 4 + 5 = 12.
  const std::pair<const char*, std::size_t> cases[] = {
      {"rate: 10", 10},
      {"rate: 10, loop: true", 25},
      {"rate: 10, loop: true, simulationSpeed: 2", 50},
      {"burst: 3, bursts: {0.5: 4, 1: 5}", 12},
      {"burst: 3, loop: true", 9},
      {"burst: 30, maxParticles: 8", 8},
      {"burst: 3, autoPlay: false", 0},
  };
  for (const auto& [fields, count] : cases) {
    ParticleEmitter& emitter = Make(fmt::format("life: 100, {}", fields));
    StepSeconds(2.5f);
    EXPECT_EQ(emitter.Particles().size(), count) << fields;
  }
  ParticleEmitter& warm = Make("rate: 10, life: 3, loop: true, prewarm: true");
  StepFrames();
  // Prewarmed, it starts as if it had long been running: 10 a second, each living 3 seconds, makes
  // 30.
  EXPECT_NEAR(warm.Particles().size(), 30, 1);
}

TEST_F(Emitters, LeaveTheGamesRandomNumbersAlone) {
  // A copy of the generator. Had the emitter drawn its random speeds and directions from the
  // game's own, the two would no longer give the same next number.
  Random untouched = Random::Game();
  Make("rate: 100, speed: [1, 2], spread: 20");
  StepSeconds(0.5f);
  EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(Emitters, DestroyThemselvesOnlyWhenTheirChildrenAreDoneToo) {
  test::AddAsset("templates/Puff.yaml",
                 R"({name: Puff, ParticleEmitter: {burst: 1, duration: 0.1, life: 0.2, autoPlay: false},
      children: [{name: Smoke, ParticleEmitter: {burst: 1, life: 2, autoPlay: false}}]})");
  const Ref<ParticleEmitter> puff = ParticleEmitter::PlayOnce(Template<ParticleEmitter>::Find("Puff"), {});
  const Ref<ParticleEmitter> unplayed = Make("autoPlay: false, destroyOnStop: true");
  // Puff's own particle is gone after 0.2 seconds, but Smoke's lives for 2. So the pair is still
  // there at 1.9 seconds and gone at 2.1. The other emitter never played, so it never stopped
  // either.
  StepSeconds(1.9f);
  EXPECT_TRUE(puff);
  StepSeconds(0.2f);
  EXPECT_FALSE(puff);
  EXPECT_TRUE(unplayed);
}

TEST_F(Emitters, PauseStopAndClearWithTheirChildren) {
  ParticleEmitter& parent = Make("loop: true");
  ParticleEmitter& child = Make("rate: 60, life: 100, loop: true");
  child.Owner().SetParent(parent.Owner());
  // Each operation is called on the parent and followed by 10 frames; the number is the child's
  // count after them. Playing adds 10, pausing and stopping keep what is there, and only
  // StopAndClear empties it.
  const std::pair<void (ParticleEmitter::*)(), std::size_t> steps[] = {
      {&ParticleEmitter::Pause, 0}, {&ParticleEmitter::Play, 10},        {&ParticleEmitter::Pause, 10},
      {&ParticleEmitter::Play, 20}, {&ParticleEmitter::Stop, 20},        {&ParticleEmitter::Pause, 20},
      {&ParticleEmitter::Play, 30}, {&ParticleEmitter::StopAndClear, 0},
  };
  for (const auto& [operation, count] : steps) {
    (parent.*operation)();
    StepFrames(10);
    EXPECT_EQ(child.Particles().size(), count);
  }
  EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(Emitters, KeepWrittenPositionsAndFallDownInEitherSpace) {
  for (const bool isInWorld : {false, true}) {
    ParticleEmitter& emitter = Make(fmt::format("life: 9, gravity: 2, isInWorld: {}", isInWorld));
    Object& object = emitter.Owner();
    object.SetPosition({5, 0, 0});
    object.SetLocalEuler({0, 0, 90});
    emitter.Emit(1);
    emitter.Particles()[0].position.z = 7;
    object.Move(RIGHT);
    StepSeconds(1);
    const Vec3 position = emitter.Particles()[0].position;
    // Falling for 1 second at gravity 2 covers ½ · 2 · 1² = 1, straight down although the object
    // is turned by 90 degrees. In world space x stays 5; in local space the particle follows the
    // object to 6. The tolerance allows for moving in whole frames.
    EXPECT_LT(glm::distance(isInWorld ? position : object.ToWorld(position), Vec3(isInWorld ? 5 : 6, -1, 7)), 0.03f);
  }
}

TEST_F(Emitters, TellSolidCollidersOnceAFrame) {
  Object& pot = test::Spawn("{name: Pot, position: [0, -3, 0], BoxCollider: {size: [4, 0.1, 4], isTrigger: true}}");
  const Plant& plant = pot.AddComponent<Plant>();
  // Three particles leave per frame, yet a frame may count only one hit. At speed 30 they cover
  // 0.5 a frame, five times the thickness of the pot, so looking at end positions alone would miss
  // it.
  Make("rate: 180, loop: true, size: 0.1, speed: 30, direction: [0, -1, 0], isInWorld: true, collidesWith: all");
  StepSeconds(0.5f);
  EXPECT_EQ(plant.hits, 0);

  pot.GetComponent<Collider>()->SetTrigger(false);
  StepFrames(10);
  EXPECT_EQ(plant.hits, 10);

  // The pot now surrounds the emitter, so particles begin inside the collider and must still hit
  // it.
  pot.SetPosition(Vec3(0));
  pot.SetLocalScale(10);
  StepFrames(10);
  EXPECT_EQ(plant.hits, 20) << "poured from inside";
}

TEST_F(Emitters, AreDrawnOnceWhereTheyStandInTheWorldOrACanvas) {
  test::LoadSceneText(R"(
    - {name: Eye, position: [0, 0, -10], Camera: {isOrthographic: true}}
    - {name: Dust, position: [-4, 0, 0], ParticleEmitter: {burst: 1, color: "#ff000080"}}
    - name: Screen
      Canvas: {mode: Camera, planeDistance: 5}
      children:
        - {name: Own, position: [0, 384], ParticleEmitter: {burst: 1, size: 100, color: "#00ff0080"}}
        - {name: Left, position: [0, -384], ParticleEmitter: {burst: 1, size: 100, color: "#0000ff80", isInWorld: true}}
  )");
  // Left's particle belongs to the world, so it is looked for where it was emitted and not where
  // the object goes now.
  Object::Find("Left")->SetLocalPosition({600, 0, 0});
  StepFrames();

  const Bitmap screen = Rendering::Screenshot();
  const auto colorAt = [&](Vec3 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    return screen.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  // Alpha 80 is 128 of 255, so one layer over black gives about 0.5. Drawn twice, it would be
  // brighter.
  EXPECT_NEAR(colorAt({-4, 0, 0}).r, 0.5f, 0.02f);
  EXPECT_NEAR(colorAt({0, 2.5f, 0}).g, 0.5f, 0.02f);
  EXPECT_NEAR(colorAt({0, -2.5f, 0}).b, 0.5f, 0.02f);
  // 384 canvas units are 2.5 in the world, so a particle of size 100 is about 0.65 wide and ends
  // near 0.33. At 0.4 the screen must be black, which shows that the canvas scale applies to world
  // particles too.
  EXPECT_EQ(colorAt({0.4f, -2.5f, 0}), BLACK);
}

}  // namespace
}  // namespace engine
