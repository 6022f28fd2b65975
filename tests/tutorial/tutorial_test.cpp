/*
 * Exercises the parts of the tutorial yard one at a time: camera, walkable ground, creature,
 * raccoon, bomb, rocks and house. The fixture loads the yard and initialises its parts with the
 * creature hidden, so a test calls Appear or GuardEgg first when it needs the creature or the
 * raccoon at work. Input is given as taps on screen pixels worked out from world points, and
 * results are read from states, event counts and positions after simulated time has passed. Props
 * that the yard lacks are spawned from text inside the tests.
 */
#include "app/game.h"
#include "appshell/scripted_layer.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/wallet/wallet.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig_renderer.h"
#include "support/engine_test.h"
#include "support/finger.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_house.h"
#include "tutorial/tutorial_price_tag.h"
#include "world/throwing/bomb.h"

namespace tutorial {
namespace {

using core::TutorialFunnel;
using testing::ElementsAre;
using State = TutorialCharacter::State;
using EnemyState = TutorialEnemy::EnemyState;
using Fov = TutorialCamera::TutorialCameraFOV;
using Speed = TutorialCamera::ZoomSpeed;

/// The yard: the creature at the origin, a wall from z -20 to 20 whose face is at x -11, and the raccoon in its ring
/// 16 ahead.
class Tutorial : public testing::Test {
 protected:
  // Hide comes after Initialize, so each test starts with an initialised creature that stays
  // unseen until Appear.
  void SetUp() override {
    app::InstallGame();
    test::LoadScene("TutorialYard");
    character = Scenes::FindComponent<TutorialCharacter>();
    ground = Scenes::FindComponent<TutorialGround>();
    enemy = Scenes::FindComponent<TutorialEnemy>();
    area = Scenes::FindComponent<TutorialActiveArea>();
    character->Initialize();
    character->Hide();
    enemy->Initialize();
    area->Initialize();
  }

  // A failed ASSERT here leaves only this helper; the calling test runs on with its own checks.
  void Appear() {
    character->Appear();
    test::StepSeconds(0.3f);
    ASSERT_EQ(character->CurrentState(), State::IDLE);
  }

  // Hands the raccoon its ring and lets it settle. The raccoon may need up to 0.45 s more before
  // it can be tapped, so a test that taps it waits longer.
  void GuardEgg() {
    enemy->SetToWaiting(*area);
    test::StepSeconds(0.6f);
  }

  /// Counts the creature's stops in `stops` from now on.
  void CountStops() {
    // The listener stays on, so a second call in the same test would count each stop twice.
    character->OnCharacterStopped.Add([this] { ++stops; });
  }

  // The pixel holds for the camera as it stands now. Work it out right before the tap, since a
  // camera that pans or zooms makes an earlier result stale.
  static Vec2 Pixel(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); }

  // As a member it exists before SetUp loads the scene. The back key test reads what was asked of
  // the platform from its `requests`.
  test::ScriptedLayer platform;
  Ref<TutorialCharacter> character;
  Ref<TutorialGround> ground;
  Ref<TutorialEnemy> enemy;
  Ref<TutorialActiveArea> area;
  int stops = 0;
};

// The last row casts a number that matches none of the speeds above it; such a value settles in 0
// s, like IMMEDIATE.
TEST_F(Tutorial, EachZoomSpeedSettlesInItsOwnTime) {
  const std::pair<Speed, float> speeds[] = {{Speed::FAST, 0.2f},       {Speed::MEDIUM, 0.4f}, {Speed::SLOW, 0.6f},
                                            {Speed::DRAMATIC, 1.5f},   {Speed::EPIC, 3},      {Speed::IMMEDIATE, 0},
                                            {static_cast<Speed>(9), 0}};
  for (const auto& [speed, seconds] : speeds) EXPECT_EQ(TutorialCamera::GetZoomSpeed(speed), seconds);
}

TEST_F(Tutorial, TheCameraFollowsAtItsOffsetAndZoomsAtTheChosenSpeed) {
  TutorialCamera& camera = *TutorialCamera::Instance();
  Camera& lens = *camera.GetComponent<Camera>();
  // The creature starts at the origin, so the camera's starting position is also its offset from
  // whatever it follows.
  const Vec3 offset = camera.Owner().Position();
  test::StepSeconds(1);
  EXPECT_EQ(lens.fieldOfView, 10) << "the scene's own view holds until a step frames something";

  character->Owner().SetPosition({10, 0, 5});
  camera.Focus(character->Owner(), Fov::FOUR, Speed::IMMEDIATE);
  // IMMEDIATE settles in 0 s, so one frame is enough for both the pan and the zoom.
  test::StepFrames(1);
  EXPECT_TRUE(NearlyEqual(camera.Owner().Position(), offset + Vec3(10, 0, 5)));
  EXPECT_FLOAT_EQ(lens.fieldOfView, 4);

  camera.Focus(nullptr, Fov::Forty, Speed::SLOW);
  // A third of the 0.6 s that SLOW takes. The camera began about 11.2 from its start, the length
  // of (10, 0, 5), and must still be more than 2 away; the view, on its way from 4 to 40, must
  // still be under 30.
  test::StepSeconds(0.2f);
  EXPECT_GT(glm::distance(camera.Owner().Position(), offset), 2);
  EXPECT_LT(lens.fieldOfView, 30);
  test::StepSeconds(3);
  EXPECT_LT(glm::distance(camera.Owner().Position(), offset), 0.01f) << "without a target it goes back to its start";
  EXPECT_NEAR(lens.fieldOfView, 40, 0.01f);

  // A new zoom speed serves the pan too.
  camera.SetFollowTarget(character->Owner());
  // SetFollowTarget takes no speed of its own. At the SLOW left by the last Focus, one frame would
  // not be enough to reach the target.
  camera.SetFOV(Fov::FOUR, Speed::IMMEDIATE);
  test::StepFrames(1);
  EXPECT_TRUE(NearlyEqual(camera.Owner().Position(), camera.TargetPosition()));

  // A camera of a scene loaded later takes over, even while the old one still stands.
  const Ref<TutorialCamera> next =
      test::Spawn("{name: Next, position: [0, 50, -80], Camera: {fieldOfView: 20}, TutorialCamera: {}}")
          .GetComponent<TutorialCamera>();
  EXPECT_EQ(TutorialCamera::Instance(), next);
  // Nothing has set a view on the new camera, so its target comes from the lens in its text, which
  // stands at 20.
  EXPECT_EQ(next->TargetFov(), Fov::TWENTY);
}

TEST_F(Tutorial, TheGroundTakesPressesOnlyWhileItIsWalkable) {
  // The raccoon is put in place here as something other than ground for the finger to pass over
  // later.
  GuardEgg();
  std::vector<Vec3> downs, ups;
  ground->OnGroundTapDown.Add([&](Vec3 point) { downs.push_back(point); });
  ground->OnGroundTapUp.Add([&](Vec3 point) { ups.push_back(point); });
  // The points go to a pixel and back, so they return only roughly; 0.05 allows for that.
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.05f; };

  ground->SetWalkable(false);
  test::Press(Pixel({5, 0, 5}));
  EXPECT_FALSE(ground->HasInput());
  ground->SetWalkable(true);
  // The press was refused, yet its release is reported because the ground is walkable by now. A
  // listener to OnGroundTapUp must therefore cope with an up that had no down.
  test::Release(Pixel({5, 0, 5}));
  EXPECT_TRUE(downs.empty());
  ASSERT_EQ(ups.size(), 1u) << "a release on walkable ground is told, whenever the press began";

  test::Press(Pixel({5, 0, 5}));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_TRUE(near(downs[0], {5, 0, 5}));
  // The height is compared exactly, without the tolerance used for the rest of the point.
  EXPECT_EQ(downs[0].y, 0);
  test::MoveFinger(Pixel({8, 0, -4}));
  EXPECT_TRUE(near(ground->TapWorldPosition(), {8, 0, -4}));
  // Aims 2 above the raccoon's base so that the finger is over its body.
  test::MoveFinger(Pixel(enemy->Position() + Vec3(0, 2, 0)));
  EXPECT_TRUE(near(ground->TapWorldPosition(), {8, 0, -4})) << "off the ground the finger keeps its last point";

  // The ground turns unwalkable in the middle of a press. The release then reports no up and does
  // not end the press, so whoever blocks the ground has to call RemoveTap as well, or HasInput
  // stays true.
  ground->SetWalkable(false);
  test::Release(Pixel({8, 0, -4}));
  EXPECT_TRUE(ground->HasInput()) << "a press that ends on unwalkable ground stays until it is removed";
  EXPECT_EQ(ups.size(), 1u);
  ground->RemoveTap();
  EXPECT_FALSE(ground->HasInput());
}

TEST_F(Tutorial, TheCreatureWalksWhereTheFingerLeadsIt) {
  Appear();
  CountStops();
  EXPECT_EQ(character->Owner().LocalScale(), Vec3(1));

  // The point is only 0.01 away, so there is nothing to walk. The stop is still reported, and a
  // caller waiting for it is not left hanging.
  test::Tap(Pixel({0.01f, 0, 0}));
  test::StepFrames(1);
  EXPECT_EQ(character->CurrentState(), State::IDLE);
  EXPECT_EQ(stops, 1) << "a tap at its feet ends at once";

  test::Press(Pixel({6, 0, 0}));
  // The press was at z 0, so any gain in z below can come only from the finger's move.
  test::MoveFinger(Pixel({0, 0, 8}));
  test::StepSeconds(0.3f);
  EXPECT_EQ(character->CurrentState(), State::WALK);
  EXPECT_GT(character->Position().z, 1) << "the target follows the finger";
  test::Release(Pixel({0, 0, 8}));
  // The tap at its feet already gave one stop, so this walk's arrival is the second.
  ASSERT_TRUE(test::StepUntil([&] { return stops == 2; }, 3));
  EXPECT_LT(glm::distance(character->Position(), Vec3(0, 0, 8)), 0.1f);
  EXPECT_EQ(character->CurrentState(), State::IDLE);
}

TEST_F(Tutorial, AScriptedWalkArrivesOnUnwalkableGroundAndSlidesAlongWalls) {
  Appear();
  CountStops();
  // This shuts out taps alone; the GoTo calls below still move the creature.
  ground->SetWalkable(false);
  test::Tap(Pixel({5, 0, 0}));
  test::StepFrames(2);
  EXPECT_EQ(character->CurrentState(), State::IDLE) << "taps do nothing on unwalkable ground";

  character->GoTo({-4, 0, 3});
  ASSERT_TRUE(test::StepUntil([&] { return stops == 1; }, 3));
  EXPECT_LT(glm::distance(character->Position(), Vec3(-4, 0, 3)), 0.05f);

  // Head on into the wall it stops at the wall; at a slant it slides along it.
  for (const Vec3 target : {Vec3(-20, 0, 3), Vec3(-20, 0, 12)}) {
    SCOPED_TRACE(target.z);
    character->GoTo(target);
    // Both targets lie at x -20, beyond the wall's face at -11, and within its length, so neither
    // can be reached. The first walk ends up pressed against the wall near z 3; the second starts
    // there and slides about 9 along it towards z 12.
    test::StepSeconds(4);
    // A blocked walk does not give up by itself: the state is still WALK after 4 s.
    EXPECT_EQ(character->CurrentState(), State::WALK);
    EXPECT_GT(character->Position().x, -11);
    EXPECT_LT(character->Position().x, -9);
    EXPECT_NEAR(character->Position().z, target.z, 1);
  }
  // The one stop is from the walk to (-4, 0, 3). The two blocked walks report none, so a script
  // that waits for a stop must pick a target that can be reached.
  EXPECT_EQ(stops, 1);
}

TEST_F(Tutorial, APushSendsTheCreatureBackWithoutAStop) {
  Appear();
  CountStops();
  // A push moves the creature at the speed of its last walk. With no walk so far that speed is
  // zero, and the push neither moves it nor ends.
  character->GetPushed({0, 0, -1}, 7);
  test::StepSeconds(1);
  EXPECT_EQ(character->CurrentState(), State::PUSHED) << "before any walk it has no speed";
  EXPECT_EQ(character->Position(), Vec3(0));

  // This gives the creature a speed and a heading, and also takes it out of the unfinished push.
  character->GoTo({4, 0, 0});
  test::StepSeconds(0.1f);
  const Vec3 from = character->Position();
  character->GetPushed({0, 0, -1}, 7);
  test::StepSeconds(2);
  EXPECT_EQ(character->CurrentState(), State::IDLE);
  // The push adds to the heading of the walk: (1, 0, 0) plus (0, 0, -1), brought to length 1 and
  // multiplied by 7, lands it about 4.95 further in x and 4.95 back in z.
  EXPECT_LT(glm::distance(character->Position(), from + Normalized(Vec3(1, 0, -1)) * 7.0f), 0.05f);
  // The push cuts short the walk to (4, 0, 0) without reporting a stop, so listeners never hear of
  // that walk's end.
  EXPECT_EQ(stops, 0);
}

// The keys are struck while the creature is hidden, while it is idle and after a walk has been
// ordered. Each adds the same single request, for Menu as for Escape.
TEST_F(Tutorial, TheBackKeyAsksToQuitInEveryState) {
  test::StrikeKey("Escape");
  Appear();
  test::StrikeKey("Menu");
  character->GoTo({5, 0, 0});
  test::StrikeKey("Escape");
  EXPECT_THAT(platform.requests, ElementsAre("16 ", "16 ", "16 "));
}

TEST_F(Tutorial, TheRaccoonChasesTheCreatureInItsRingAndShovesItOut) {
  Appear();
  // Starting from another layer proves that guarding is what puts the raccoon on the Enemy layer.
  enemy->Owner().SetLayer(Layer::Named("Default"));
  GuardEgg();
  EXPECT_TRUE(test::StepUntil([&] { return enemy->Owner().GetLayer() == Layer::Named("Enemy"); }, 0.45f))
      << "it is tappable one search after it begins to guard";
  // The states pass quickly, so they are gathered on each check while time runs. Others may turn
  // up among them; only the three named below are required.
  std::set<EnemyState> seen;
  // Remembers that a push was seen. Being idle alone would not do as the end of the wait, since
  // the creature could also be idle before the raccoon reached it.
  bool wasPushed = false;
  character->GoTo({0, 0, 11});
  ASSERT_TRUE(test::StepUntil(
      [&] {
        seen.insert(enemy->State());
        wasPushed |= character->CurrentState() == State::PUSHED;
        return wasPushed && character->CurrentState() == State::IDLE;
      },
      12));
  EXPECT_THAT(seen, testing::IsSupersetOf({EnemyState::SPOTTED_CHAR, EnemyState::SEEKING_CHAR, EnemyState::ATTACKING}));
  EXPECT_FALSE(enemy->IsDefeated());
}

TEST_F(Tutorial, ATapOnTheRaccoonThrowsABallOnlyWithinReach) {
  Appear();
  GuardEgg();
  int clicks = 0, defeats = 0;
  std::vector<std::string> funnel;
  enemy->OnClicked.Add([&] { ++clicks; });
  enemy->OnDefeated.Add([&] { ++defeats; });
  TutorialFunnel::OnTracked.Add([&](std::string_view step) { funnel.emplace_back(step); });

  // About 47 from the raccoon's place at z 16, which is out of throwing range.
  character->Owner().SetPosition({30, 0, -20});
  test::StepSeconds(1.1f);
  test::Tap(Pixel(enemy->Position() + Vec3(0, 2, 0)));
  // OnClicked counts taps on the raccoon, not throws, so it fires even when the creature is too
  // far away to act.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(character->CurrentState(), State::IDLE) << "too far to throw";

  // Now about 14 away, close enough for a throw.
  character->Owner().SetPosition({0, 0, 2});
  test::StepSeconds(1.1f);
  // Saved now because the raccoon is destroyed before the bomb's place is checked.
  const Vec3 lastSeen = enemy->Position();
  // Counting starts only here, so the one stop below belongs to the throw.
  CountStops();
  test::Tap(Pixel(enemy->Position() + Vec3(0, 2, 0)));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(character->CurrentState(), State::ATTACK);
  EXPECT_EQ(stops, 1) << "a throw ends whatever walk there was";
  ASSERT_TRUE(test::StepUntil([&] { return defeats == 1; }, 5));
  EXPECT_THAT(funnel, ElementsAre("11_RacoonDefeated"));
  EXPECT_EQ(character->CurrentState(), State::ATTACK) << "it keeps its pose until it walks again";

  // The defeat is reported before the raccoon goes. Once this wait is over the reference is empty
  // and must not be used.
  ASSERT_TRUE(test::StepUntil([&] { return !enemy; }, 5));
  const Ref<TutorialBomb> bomb = Scenes::FindComponent<TutorialBomb>();
  ASSERT_TRUE(bomb);
  EXPECT_LT(glm::distance(bomb->Owner().Position(), lastSeen + Vec3(0, 0.5f, 0)), 8.0f);
  test::StepSeconds(0.6f);
  EXPECT_EQ(bomb->Owner().Parent(), character->HandPosition()) << "the bomb rides in the hand";
  EXPECT_EQ(defeats, 1);
}

TEST_F(Tutorial, ARaccoonWithMoreHealthShakesOffAllButTheLastHit) {
  // Leaves the spawned raccoon as the only one; the fixture's `enemy` is not usable in this test.
  enemy->Owner().Destroy();
  const Ref<TutorialEnemy> tough = test::Spawn(R"(
{name: Tough, position: [0, 0, 18], TutorialEnemy: {ENEMY_HEALTH: 2}, CapsuleCollider: {radius: 2},
 children: [{name: Figure, RigRenderer: {rig: enemy, skin: Raccoon}, EnemyAnimations: {}}]})")
                                       .GetComponent<TutorialEnemy>();
  tough->Initialize();
  tough->SetToWaiting(*area);
  int defeats = 0;
  tough->OnDefeated.Add([&] { ++defeats; });
  const Vec3 start = tough->Position();
  EXPECT_TRUE(test::StepUntil([&] { return glm::distance(tough->Position(), start) > 0.5f; }, 6))
      << "with no walls named it strolls, rather than sticking to the ground";
  // Takes the health from 2 to 1: the raccoon flinches, goes back to its patrol and reports no
  // defeat.
  tough->TakeHit(tough->Position());
  EXPECT_EQ(tough->State(), EnemyState::TAKE_DAMAGE);
  ASSERT_TRUE(test::StepUntil([&] { return tough->State() == EnemyState::PATROLLING; }, 3));
  EXPECT_EQ(defeats, 0);
  tough->TakeHit(tough->Position());
  ASSERT_TRUE(test::StepUntil([&] { return defeats == 1; }, 3));
  // This hit lands after the health has reached 0 and must not take it to -1.
  tough->TakeHit(tough->Position());
  EXPECT_EQ(tough->Health(), 0) << "hits after the last are ignored";
  EXPECT_TRUE(test::StepUntil([&] { return !tough; }, 4)) << "with no bomb to leave it still goes";
}

TEST_F(Tutorial, TheBombIsThrownAtTheRocksWhichItBlastsAway) {
  Appear();
  TutorialDestructibleRocks& rocks = *test::Spawn(
                                          "{name: Rocks, position: [10, 0, 0], TutorialDestructibleRocks: {}, "
                                          "SphereCollider: {radius: 2, isTrigger: true, center: [0, 2, 0]}}")
                                          .GetComponent<TutorialDestructibleRocks>();
  rocks.Initialize(*character);
  // Puts the bomb straight into the creature's keeping, without its flight to the hand.
  character->AttachBomb(*test::Spawn("{template: TutorialYard/Bomb}").GetComponent<TutorialBomb>());
  int blasts = 0;
  rocks.OnDestroyed.Add([&] { ++blasts; });

  // The point is 1 from the centre of the rocks' sphere, whose radius is 2, so the tap is well
  // inside it.
  test::Tap(Pixel({10, 1, 0}));
  EXPECT_NE(character->CurrentState(), State::THROWBOMB) << "the rocks take no tap before their step begins";
  rocks.Begin();
  test::Tap(Pixel({10, 1, 0}));
  EXPECT_EQ(character->CurrentState(), State::THROWBOMB);
  ASSERT_TRUE(test::StepUntil([&] { return blasts == 1; }, 4));
  // The held TutorialBomb and the thrown world::Bomb are different types, so both are looked for;
  // neither may outlast the blast.
  EXPECT_FALSE(Scenes::FindComponent<TutorialBomb>()) << "the held bomb went with the throw";
  EXPECT_FALSE(Scenes::FindComponent<world::Bomb>());
  // The rocks are switched off rather than destroyed, which keeps the reference to them valid
  // here.
  EXPECT_TRUE(test::StepUntil([&] { return !rocks.Owner().IsActive(); }, 1.2f));
  EXPECT_TRUE(test::StepUntil([&] { return character->CurrentState() == State::IDLE; }, 4)) << "after its cool pose";
}

TEST_F(Tutorial, TheBombPopsUpAndFliesIntoTheHandOrStaysWithNoCreatureNear) {
  Appear();
  struct Case {
    const char* name;
    Vec3 start;
    bool handless;
    bool caught;
  };
  // The order matters: the second case destroys the hand for good, so the case that needs it comes
  // first. The first two bombs start about 10.4 from the creature, the third about 150.
  const Case cases[] = {{"into the hand", {0, 3, 10}, false, true},
                        {"to the creature itself when it has no hand", {0, 3, 10}, true, true},
                        {"nowhere with no creature in reach", {0, 3, 150}, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.handless) {
      character->HandPosition()->Destroy();
      // A frame lets the destruction take hold, so that HandPosition is empty when the holder is
      // chosen below.
      test::StepFrames(1);
    }
    TutorialBomb& bomb = *test::Spawn("{template: TutorialYard/Bomb}").GetComponent<TutorialBomb>();
    bomb.Owner().SetPosition(c.start);
    EXPECT_EQ(bomb.Owner().LocalScale(), Vec3(0)) << "it pops up from nothing";
    bomb.Initialize();
    // The flight takes between 0.3 s and 0.6 s, so the bomb is looked at once on its way and once
    // after it.
    test::StepSeconds(0.3f);
    EXPECT_EQ(bomb.Owner().Parent(), nullptr) << "still on its way";
    test::StepSeconds(0.3f);
    // Without a hand the bomb hangs on the creature's own object.
    const Ref<Object> holder = character->HandPosition() ? character->HandPosition() : Ref<Object>(character->Owner());
    if (!c.caught) {
      EXPECT_EQ(bomb.Owner().Parent(), nullptr);
      EXPECT_TRUE(NearlyEqual(bomb.Owner().Position(), c.start));
      EXPECT_TRUE(NearlyEqual(bomb.Owner().LocalScale(), Vec3(1))) << "only its pop-up plays";
      bomb.Owner().Destroy();
      continue;
    }
    EXPECT_EQ(bomb.Owner().Parent(), holder);
    EXPECT_TRUE(NearlyEqual(bomb.Owner().Position(), holder->Position()));
    EXPECT_TRUE(NearlyEqual(bomb.Owner().LocalScale(), Vec3(0.5f))) << "the shrink, made later, wins over the pop-up";
    character->Owner().SetPosition({4, 0, -3});
    test::StepFrames(1);
    EXPECT_TRUE(NearlyEqual(bomb.Owner().Position(), holder->Position())) << "it rides along";
    // The next case measures its reach from the origin again.
    character->Owner().SetPosition({0, 0, 0});
  }
}

TEST_F(Tutorial, ABlastFiresOnceAndFadesTheRocksOut) {
  TutorialDestructibleRocks& rocks = *test::Spawn(R"(
{name: Rocks, position: [10, 0, 0], TutorialDestructibleRocks: {attentionParticles: Glow},
 SphereCollider: {radius: 2, isTrigger: true, center: [0, 2, 0]},
 children: [{name: Heap, Sprite: {picture: pickups/bomb}}, {name: Pebbles, Sprite: {picture: pickups/bomb}},
            {name: Glow, ParticleEmitter: {pictures: particles/puff, autoPlay: false}}]})")
                                          .GetComponent<TutorialDestructibleRocks>();
  rocks.Initialize(*character);
  rocks.Begin();
  const Ref<ParticleEmitter> glow = rocks.GetComponentInChildren<ParticleEmitter>();
  test::StepSeconds(0.2f);
  // The emitter does not play by itself, so it can be running only because Begin started it.
  EXPECT_TRUE(glow->IsPlaying());
  int blasts = 0;
  rocks.OnDestroyed.Add([&] { ++blasts; });

  Object& first = test::Spawn("{template: Creature/Bomb}");
  Object& second = test::Spawn("{template: Creature/Bomb}");
  first.SetPosition({30, 2, 0});
  second.SetPosition({30, 2, 0});
  // Both bombs spend a frame 20 away from the rocks, so that the next move brings them into the
  // trigger from outside.
  test::StepFrames(1);
  // Both bombs are moved onto the rocks within one frame, the case in which a second blast could
  // slip through.
  first.SetPosition({10, 2, 0});
  second.SetPosition({10, 2, 0});
  test::StepFrames(1);
  EXPECT_EQ(blasts, 1) << "the second bomb meets no collider";
  EXPECT_FALSE(glow->IsPlaying()) << "its glow is cleared at once";
  test::StepSeconds(0.5f);
  // The rocks fade over about 1 s, so each picture is near half opacity after 0.5 s.
  for (const Ref<Sprite>& sprite : rocks.GetComponentsInChildren<Sprite>()) EXPECT_NEAR(sprite->color.a, 0.5f, 0.1f);
  EXPECT_TRUE(rocks.Owner().IsActive());
  test::StepSeconds(0.55f);
  EXPECT_FALSE(rocks.Owner().IsActive());
  // Checked again after the fade, since the second bomb might have set off a late blast.
  EXPECT_EQ(blasts, 1);
}

/// A ruined house 12 ahead of the creature, its price tag in front.
constexpr const char* HOUSE = R"(
name: House
layer: Activity
position: [0, 0, 12]
TutorialHouse: {BuildingCamFocus: Focus, BuildingCamFov: FOURTEEN, BuildingCamZoomSpeed: FAST, constructionAnimation: Site,
                houseRenderer: Built}
BoxCollider: {size: [10, 8, 2], center: [0, 4, 0]}
children:
  - {name: Site, scale: 0.02, RigRenderer: {rig: tutorial_site}}
  - {name: Built, active: false, HouseRenderer: {}, Sprite: {picture: houses/Tiger}}
  - {name: Tag, position: [0, 3, -1.5], scale: 2, TutorialPriceTag: {}, WorldText: {text: "4"}}
  - {name: Focus, position: [0, 2, 0]}
)";

TEST_F(Tutorial, TheHouseIsBuiltOnceForFourDiamondsWhateverTheBalance) {
  std::vector<std::string> funnel;
  int refused = 0;
  TutorialFunnel::OnTracked.Add([&](std::string_view step) { funnel.emplace_back(step); });
  core::Wallet::OnNotEnoughDiamonds.Add([&] { ++refused; });
  // Each pair is the balance before and after the tap. The house is built in all four rounds; a
  // short balance only changes whether diamonds are taken and a refusal is reported.
  const std::pair<int, int> balances[] = {{4, 0}, {7, 3}, {3, 3}, {0, 0}};
  for (const auto& [before, after] : balances) {
    SCOPED_TRACE(before);
    funnel.clear();
    refused = 0;
    // Moves the view away from FOURTEEN, so that the check further down proves this round's house
    // has set it.
    TutorialCamera::Instance()->SetFOV(Fov::TEN, Speed::IMMEDIATE);
    core::Wallet& wallet = *core::Wallet::Instance();
    // The balance carries over between rounds, so the difference is added, and it may be negative:
    // 7 from 0, then 0 from 3, then -3 to get from 3 to 0.
    wallet.AddDiamonds(before - wallet.DiamondBalance());
    ASSERT_EQ(wallet.DiamondBalance(), before);

    TutorialHouse& house = *test::Spawn(HOUSE).GetComponent<TutorialHouse>();
    house.Initialize();
    int started = 0, finished = 0;
    house.OnBuildStarted.Add([&] { ++started; });
    house.OnBuildFinished.Add([&] { ++finished; });
    Object& tag = house.GetComponentInChildren<TutorialPriceTag>()->Owner();
    EXPECT_EQ(tag.LocalScale(), Vec3(1)) << "the scene sizes the tag's children instead";
    const auto tapHouse = [&] { test::Tap(Pixel(house.Owner().Position() + Vec3(0, 3, 0))); };

    tapHouse();
    EXPECT_EQ(started, 0) << "no taps before its step begins";
    house.Activate();
    // The house starts on the Activity layer; Activate moves it to Default.
    EXPECT_EQ(house.Owner().GetLayer(), Layer::Named("Default"));
    tapHouse();
    // The second tap comes while the building is under way and must neither start it again nor pay
    // twice.
    tapHouse();
    EXPECT_EQ(started, 1);
    EXPECT_THAT(funnel, ElementsAre("15_TutorialHouseUpgraded"));
    EXPECT_EQ(wallet.DiamondBalance(), after) << "it takes exactly four, or none when there are fewer";
    // With fewer than four diamonds the refusal is reported once, and the building goes ahead all
    // the same.
    EXPECT_EQ(refused, before < 4 ? 1 : 0);
    EXPECT_EQ(TutorialCamera::Instance()->TargetFov(), Fov::FOURTEEN);

    Object& built = *house.Owner().FindChild("Built");
    Object& site = *house.Owner().FindChild("Site");
    test::StepSeconds(1.4f);
    EXPECT_FALSE(built.IsActive()) << "the builders are still at it";
    EXPECT_TRUE(NearlyEqual(tag.LocalScale(), Vec3(0)));
    // Building ends between 1.4 s and 2.9 s after the tap. Only then does the finished house take
    // the site's place.
    ASSERT_TRUE(test::StepUntil([&] { return finished == 1; }, 1.5f));
    EXPECT_TRUE(built.IsActive());
    EXPECT_TRUE(NearlyEqual(built.LocalScale(), Vec3(1)));
    EXPECT_FALSE(site.IsActive());
    // A finished house takes no more taps, so neither count below may move.
    tapHouse();
    test::StepSeconds(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    // The next round's house stands in the same place, so this one must be gone before that house
    // is tapped.
    house.Owner().Destroy();
    test::StepFrames(1);
  }
}

}  // namespace
}  // namespace tutorial
