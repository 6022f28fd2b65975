/*
 * Runs the raft minigame in a small river scene: waves of obstacles, the closing diamond, taps and
 * their effects, hearts, ropes, bombs and speed changes. Every test starts from freshly loaded
 * scene text and reaches the spawner and the player through the controller. The raft waits far
 * above the view, so obstacles cannot hit it until a test moves it down. Tests that need a quiet
 * river first disable the controller, which otherwise keeps asking the spawner for waves.
 */
#include "app/game.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/scene_loader.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/raft_obstacle_spawner.h"
#include "minigames/raft/raft_player.h"
#include "minigames/raft/rigid_obstacle.h"
#include "minigames/raft/spawn_point_distributor.h"
#include "presentation/popups/popup_controller.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace minigames {
namespace {

using Kind = RaftObstacleSpawner::OptionalObstacleTypes;
using testing::ElementsAre;

// Left open on purpose: whoever uses it puts a name in front and appends the disappearType, any
// effects and the closing brace. The tween shrinks the obstacle away in 0.2 s.
constexpr const char* OBSTACLE = R"(
tag: RaftMapObstacle
CircleCollider2D: {radius: 0.5}
Body2D: {gravityScale: 0}
TweenAnimator: {data: [{changeScale: true, scale: 0, duration: 0.2}]}
Mesh: {size: [1, 1]}
RigidObstacle: {disappearTween: ., disappearType: )";

/// A river with one spawn point in view, and the raft out of the way until a test moves it in.
constexpr const char* RIVER = R"(
- {name: Camera, position: [0, 0, -10], Camera: {isOrthographic: true, orthographicSize: 5}, PointerRaycaster2D: {}}
- {name: Fader, Canvas: {}, UiRect: {anchor: stretch}, CanvasGroup: {}, BlackFader: {}}
- {name: Rules, LayerCollisions: {ignore: {RaftMapHookedObstacle: all}}}
- name: Raft
  position: [-4, 50, 0]
  RaftPlayer: {currentHealth: 2, maxHealth: 3}
  CircleCollider2D: {radius: 1}
  TweenAnimator: {data: [{}, {}, {move: true, position: [10, 50, 0], duration: 1}]}
  children: [{name: Deck, Mesh: {size: [2, 1]}}]
- {name: Above, position: [0, 9, 0]}
- {name: Below, position: [0, -9, 0]}
- name: Spawner
  RaftObstacleSpawner:
    spawnPoints: Points
    obstacleList:
      - {obstaclePrefab: TestRaft/Rock, obstacleType: ObstacleRock, chanceToSpawn: 2}
      - {obstaclePrefab: TestRaft/Gem, obstacleType: ObstacleDiamond, chanceToSpawn: 0}
      - {obstaclePrefab: TestRaft/Boost, obstacleType: ObstacleSpeedUp, chanceToSpawn: 1}
  children: [{name: Points, SpawnPointDistributor: {}, children: [{name: Point, position: [7, 0, 0]}]}]
- name: Game
  RaftGameController: {lrSettings: TestRaft/Rope, aboveHookPos: /Above, belowHookPos: /Below, playerRef: /Raft,
                       spawner: /Spawner, blackFader: /Fader, defaultGameSpeed: 0.1, obstaclesToComplete: 30,
                       obstacleCountForDifficulty: 7}
)";

// Registers the obstacle and rope templates before loading RIVER, whose spawner and controller
// refer to them by name.
class Raft : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::AddAsset("templates/TestRaft/Rock.yaml", std::string("name: Rock\n") + OBSTACLE + "RopeDrag}");
    test::AddAsset("templates/TestRaft/Gem.yaml",
                   std::string("name: Gem\n") + OBSTACLE + "Animate, obstacleEffects: AddDiamond}");
    test::AddAsset("templates/TestRaft/Boost.yaml",
                   std::string("name: Boost\n") + OBSTACLE + "Animate, obstacleEffects: SpeedUp}");
    test::AddAsset("templates/TestRaft/Rope.yaml", "{name: Rope, Line: {points: [[0, 0, 0], [0, 0, 0]]}}");
    test::LoadSceneText(RIVER);
  }

  // Looks the controller up on each call because some tests load the river anew. It dereferences
  // the result, so it must not be called while no controller exists; such tests ask GetInstance
  // directly.
  static RaftGameController& Game() { return *RaftGameController::GetInstance(); }
  static RaftObstacleSpawner& Spawner() { return *Game().Spawner(); }
  static RaftPlayer& Player() { return *Game().Player(); }
  static std::vector<Ref<RigidObstacle>> Obstacles() { return Scenes::FindComponents<RigidObstacle>(); }
  // Converts the position at the moment of the call, so a drifting obstacle is hit where it is
  // now.
  static void TapOn(const Object& thing) { test::Tap(Vec2(Camera::Main()->WorldToScreen(thing.Position()))); }
};

TEST_F(Raft, WavesOfThreeGrowFasterAndTheDiamondWaitsUntilTheRiverIsClear) {
  // The first wave has been requested by the time the scene is loaded, but nothing spawns before a
  // frame runs.
  EXPECT_EQ(Spawner().spawnCount, 3);
  EXPECT_EQ(Spawner().spawnedCount, 0);
  test::StepFrames();
  EXPECT_EQ(Spawner().spawnedCount, 1);
  // One obstacle has spawned, yet all three of the wave count as active, so the river does not
  // look clear between two spawns.
  EXPECT_EQ(Game().ActiveObstacles(), 3);

  std::vector<RaftGameDifficulty> difficulties{Game().CurrentDifficulty()};
  std::vector<float> intervals{Game().SpawnInterval()};
  int mostSpawned = 0;
  bool wasRequestedEarly = false;
  ASSERT_TRUE(test::StepUntil(
      [&] {
        // Completion is tested first, so that the counts sampled below belong to the waves and not
        // to the diamond's own request.
        if (Game().IsSpawningComplete()) return true;
        mostSpawned = std::max(mostSpawned, Spawner().spawnedCount);
        wasRequestedEarly |= Game().ActiveObstacles() > 0 && Spawner().currentType == Kind::ObstacleDiamond;
        if (Game().CurrentDifficulty() != difficulties.back()) {
          difficulties.push_back(Game().CurrentDifficulty());
          intervals.push_back(Game().SpawnInterval());
        }
        return false;
      },
      120));
  // Waves come in threes, and one more than the 30 of obstaclesToComplete has spawned by the end:
  // 11 * 3 = 33.
  EXPECT_EQ(mostSpawned, 33);
  EXPECT_FALSE(wasRequestedEarly);
  EXPECT_EQ(Game().ActiveObstacles(), 0);
  using enum RaftGameDifficulty;
  // With obstacleCountForDifficulty at 7, 33 obstacles leave room for four steps, at 7, 14, 21 and
  // 28, which lead through all five levels.
  EXPECT_THAT(difficulties, ElementsAre(Peaceful, Easy, Medium, Hard, Insane));
  EXPECT_THAT(intervals, ElementsAre(1, 0.7f, 0.5f, 0.3f, 0.1f));

  // The diamond spawns at once, stops in the middle, and one tap wins once.
  test::StepFrames();
  ASSERT_EQ(Obstacles().size(), 1);
  const Ref<RigidObstacle> diamond = Obstacles()[0];
  ASSERT_TRUE(test::StepUntil([&] { return !diamond->IsMoving(); }, 10));
  EXPECT_LT(diamond->Owner().Position().x, RigidObstacle::TOLERANCE);
  test::StepSeconds(1);
  // A second after it stopped, the diamond still lies around the middle instead of drifting on out
  // of view.
  EXPECT_NEAR(diamond->Owner().Position().x, 0, 0.3f);
  int wins = 0;
  Game().OnGameCompleted.Add([&] { ++wins; });
  TapOn(diamond->Owner());
  // The second tap lands on the same diamond and must not complete the game again.
  TapOn(diamond->Owner());
  EXPECT_EQ(wins, 1);
  test::StepSeconds(1);
  // Winning sends the raft off to the right from x = -4, and then the game leaves for the next
  // scene.
  EXPECT_GT(Player().Owner().Position().x, -4);
  ASSERT_TRUE(test::StepUntil([] { return Scenes::Active().Name() == "Home"; }, 5));
}

TEST_F(Raft, TheRaftShrugsOffKnocksForTwoSecondsAndSinksWithItsLastHeart) {
  std::vector<int> announced;
  RaftPlayer::OnHealthChanged.Add([&](int hearts) { announced.push_back(hearts); });
  int losePopups = 0;
  presentation::PopupController::OnLosePopupCall.Add([&](const Callback&, const Callback&) { ++losePopups; });
  int otherHits = 0;
  RaftPlayer::OnOtherHit.Add([&] { ++otherHits; });

  // A knock in the first two seconds costs nothing, a tap's damage does, and what is no obstacle is only told of.
  Player().Owner().SetPosition({-4, 0, 0});
  // Raft and rock have radii 1 and 0.5 and touch within 1.5 units. The rock appears 1.4 away, so
  // it knocks at once.
  const Ref<RigidObstacle> early = Template<RigidObstacle>::Find("TestRaft/Rock").InstantiateAt({-2.6f, 0, -1});
  Object& bank = test::Spawn("{name: Bank, BoxCollider2D: {size: [1, 1]}, Body2D: {gravityScale: 0}}");
  // The bank reaches up to y = -0.9, inside the raft's radius of 1. It lacks the obstacle tag, so
  // it is reported through OnOtherHit.
  bank.SetPosition({-4, -1.4f, 0});
  test::StepSeconds(1.5f);
  EXPECT_EQ(Player().CurrentHealth(), 2);
  EXPECT_EQ(otherHits, 1);
  early->Owner().Destroy();
  bank.Destroy();
  // Gains stop at the maximum of 3 hearts.
  Player().ApplyHealthChanges(5);
  EXPECT_EQ(Player().CurrentHealth(), 3);
  // Damage takes one heart whatever its size, so -3 leads from 3 to 2. It also gets through while
  // the raft is invincible.
  Player().ApplyHealthChanges(-3);
  EXPECT_EQ(Player().CurrentHealth(), 2);
  EXPECT_TRUE(Player().IsInvincible());

  // Once vulnerable, the next obstacle costs a heart; the last one sinks the raft.
  ASSERT_TRUE(test::StepUntil([] { return Player().CurrentHealth() == 1; }, 10));
  EXPECT_EQ(Player().CurrentHealth(), 1);
  // A change of 0 counts as damage too and takes the last heart. The lose popup follows in the
  // next frame, not within the call.
  Player().ApplyHealthChanges(0);
  EXPECT_EQ(losePopups, 0);
  test::StepFrames();
  EXPECT_TRUE(Player().IsDead());
  EXPECT_TRUE(Game().IsPaused());
  EXPECT_EQ(losePopups, 1);
  // The gain to 3 and the loss back to 2 were not announced, only the last two hearts.
  EXPECT_THAT(announced, ElementsAre(1, 0));
  const std::size_t drifting = Obstacles().size();
  const Vec3 place = Obstacles().back()->Owner().Position();
  test::StepSeconds(1);
  EXPECT_EQ(Obstacles().size(), drifting);
  // Exact equality is meant: in a paused game nothing spawns and nothing drifts, not even
  // slightly.
  EXPECT_EQ(Obstacles().back()->Owner().Position(), place);
}

TEST_F(Raft, ARopeReelsATappedObstacleOutOfViewAndGoesWithIt) {
  // Leaves the rock as the only kind, because it is the one that disappears by rope.
  Spawner().obstacleList.resize(1);
  ASSERT_TRUE(test::StepUntil([] { return !Obstacles().empty() && Obstacles()[0]->TargetVelocity() > 0; }, 2));
  // Gives the rock time to drift in from the spawn point at x = 7, so that the tap lands in view.
  test::StepSeconds(1);
  const Ref<RigidObstacle> rock = Obstacles()[0];
  TapOn(rock->Owner());
  EXPECT_TRUE(rock->IsHooked());
  // RIVER ignores every collision of this layer, so a hooked obstacle is pulled past the others
  // without pushing them.
  EXPECT_EQ(rock->Owner().GetLayer(), Layer::Named("RaftMapHookedObstacle"));
  const Ref<Line> rope = Game().GetComponentInChildren<Line>();
  ASSERT_TRUE(rope);
  // The rope comes from the side that the obstacle is on: at y >= 0 from the hook above, otherwise
  // from the one below.
  EXPECT_EQ(rope->points[0], Game().GetHookPosition(rock->Owner().Position().y >= 0));
  ASSERT_TRUE(test::StepUntil([&] { return !rock; }, 10));
  // The rope notices the loss of its obstacle a little later, so it gets two frames to go.
  test::StepFrames(2);
  EXPECT_FALSE(rope);

  // A rope whose obstacle goes before the catch goes too.
  const Ref<RigidObstacle> next = Obstacles().back();
  // Hooks without a tap, so that the obstacle can be destroyed while the rope is still on its way.
  Game().HookObstacle(next->Owner());
  const Ref<Line> loose = Game().GetComponentInChildren<Line>();
  next->Owner().Destroy();
  test::StepFrames(2);
  EXPECT_FALSE(loose);
}

TEST_F(Raft, ABombCostsAHeartAndBlowsItsNeighboursAway) {
  Game().SetEnabled(false);
  // With the controller off and nothing left to spawn, the bomb and the two rocks below are the
  // only obstacles.
  Spawner().spawnCount = Spawner().spawnedCount;
  for (const Ref<RigidObstacle>& obstacle : Obstacles()) obstacle->Owner().DestroyNow();
  // Only its picture shrinks, so that the blast keeps its reach while it goes.
  test::AddAsset("templates/TestRaft/Bomb.yaml", R"(
name: Bomb
tag: RaftMapObstacle
CircleCollider2D: {radius: 0.5}
Body2D: {gravityScale: 0}
RigidObstacle: {disappearTween: Look, disappearType: Animate, obstacleEffects: Explode}
children:
  - {name: Look, Mesh: {size: [1, 1]}, TweenAnimator: {data: [{changeScale: true, scale: 0, duration: 0.35}]}}
  - {name: Range, layer: Ignore Raycast, CircleCollider2D: {radius: 3, isTrigger: true},
     PointEffector2D: {force: 80, enabled: false}})");
  const Ref<RigidObstacle> bomb = Template<RigidObstacle>::Find("TestRaft/Bomb").InstantiateAt({2, 0, -1});
  // The range has radius 3 and a rock 0.5, so they overlap within 3.5 units. This rock is 2 away
  // and in reach, the other 4.5 away and out of it.
  const Ref<RigidObstacle> near = Template<RigidObstacle>::Find("TestRaft/Rock").InstantiateAt({2, 2, -1});
  const Ref<RigidObstacle> far = Template<RigidObstacle>::Find("TestRaft/Rock").InstantiateAt({2, -4.5f, -1});
  // The physics needs to step before the bomb's list of colliders in range is filled.
  test::StepFrames(2);
  EXPECT_THAT(bomb->ColliderList(), ElementsAre(near->GetComponent<Collider2D>()));
  TapOn(bomb->Owner());
  EXPECT_TRUE(bomb->IsExploded());
  // The raft is far out of view, so the heart is the price of tapping the bomb and not of touching
  // it.
  EXPECT_EQ(Player().CurrentHealth(), 1);
  EXPECT_EQ(near->Owner().GetLayer(), Layer::Named("RaftMapIgnoreWalls"));
  EXPECT_EQ(far->Owner().GetLayer(), Layer::Named("Default"));
  // The drift steers back every step, so the blast only nudges while it lasts.
  test::StepSeconds(0.3f);
  // 0.3 s is still within the 0.35 s that the picture takes to shrink, so the blast is measured
  // before the bomb goes.
  EXPECT_GT(near->Owner().Position().y, 2.2f);
  test::StepSeconds(0.2f);
  EXPECT_FALSE(bomb);

  // Obstacles that outlive the controller at the scene's end leave it alone.
  Game().Owner().DestroyNow();
  // The order matters here: the controller goes first, and then an obstacle is destroyed that has
  // no controller left to tell.
  near->Owner().DestroyNow();
  test::StepFrames();
}

TEST_F(Raft, EachTapHasItsKindsEffectOnceAndNoneWhileThePlayIsPaused) {
  struct Case {
    const char* effect;
    int hearts;
    float targetSpeed;
  };
  // The raft starts with 2 of 3 hearts, on a river of speed 0.1.
  const Case cases[] = {{"None", 2, 0.1f},    {"AddHealth", 3, 0.1f}, {"DealDamage", 1, 0.1f},
                        {"SpeedUp", 2, 0.2f}, {"SlowDown", 2, 0.05f}, {"AddDiamond", 2, 0.1f}};
  for (const Case& tap : cases) {
    SCOPED_TRACE(tap.effect);
    const std::string name = std::string("TestRaft/Tap") + tap.effect;
    test::AddAsset("templates/" + name + ".yaml",
                   std::string("name: Tapped\n") + OBSTACLE + "Animate, obstacleEffects: " + tap.effect + "}");
    // A new river for each case brings back 2 hearts and speed 0.1, so no effect carries over into
    // the next case.
    test::LoadSceneText(RIVER);
    const Ref<RigidObstacle> obstacle = Template<RigidObstacle>::Find(name).InstantiateAt({0, 3, -1});
    test::StepFrames();
    // A tap during the pause must leave the obstacle unclicked, so that it can still be used
    // afterwards.
    Game().Pause(false);
    TapOn(obstacle->Owner());
    EXPECT_FALSE(obstacle->IsClicked());
    Game().Unpause();
    TapOn(obstacle->Owner());
    // A repeated tap has no further effect. If it had, DealDamage would leave 0 hearts instead of
    // 1.
    TapOn(obstacle->Owner());
    EXPECT_TRUE(obstacle->IsClicked());
    EXPECT_EQ(Player().CurrentHealth(), tap.hearts);
    EXPECT_NEAR(Game().TargetGameSpeed(), tap.targetSpeed, 1e-5f);
  }
}

TEST_F(Raft, SpeedEffectsShareOneTimerAndTheSpeedEasesToThem) {
  test::StepSeconds(1);
  EXPECT_NEAR(Game().CurrentGameSpeed(), 0.1f, 0.02f);
  // A factor of 0 is ignored, so the river cannot be brought to a standstill this way.
  Game().ChangeGameSpeedTemp(0, 4);
  EXPECT_EQ(Game().TargetGameSpeed(), 0.1f);
  Game().ChangeGameSpeedTemp(2, 4);
  test::StepSeconds(1);
  Game().ChangeGameSpeedTemp(0.5f, 4);
  // The factor applies to the default speed and not to the one in force: 0.1 * 0.5 = 0.05, where
  // 0.2 * 0.5 would be 0.1.
  EXPECT_NEAR(Game().TargetGameSpeed(), 0.05f, 1e-5f);
  // The second effect sets the shared timer to 4 s, but it runs out after about 2, as both effects
  // count it down. The target still holds at 1.9 s and is back at 2.1 s.
  test::StepSeconds(1.9f);
  EXPECT_NEAR(Game().TargetGameSpeed(), 0.05f, 1e-5f);
  test::StepSeconds(0.2f);
  EXPECT_EQ(Game().TargetGameSpeed(), 0.1f);
}

TEST_F(Raft, TheSpawnersRequestsAndItsPointsAsTheToolLaysThemOut) {
  RaftObstacleSpawner& spawner = Spawner();
  // No more waves: the spawner does only what it is asked here.
  Game().SetEnabled(false);
  test::StepFrames();
  // Refused, because the first wave has not spawned completely: the count stays at 3.
  // SetSpawnObstacles below adds to it regardless, 3 + 2 = 5.
  spawner.SpawnObstacles(5, Kind::ObstacleSpeedUp, 0.1f, 0.1f);
  EXPECT_EQ(spawner.spawnCount, 3);
  spawner.SetSpawnObstacles(2, 0.2f, 0.4f);
  EXPECT_EQ(spawner.spawnCount, 5);
  // Index 1 is the gem with a chance of 0, which must never be drawn. The other two have chances
  // of 2 and 1.
  for (int draw = 0; draw < 200; ++draw) EXPECT_NE(spawner.GetIndexBySpawnChance(), 1);
  spawner.ResetTimer();
  EXPECT_GE(spawner.targetTimer, 0.2f);
  EXPECT_LE(spawner.targetTimer, 0.4f);

  // A request for one kind holds only until a frame in which nothing spawns.
  ASSERT_TRUE(test::StepUntil([&] { return spawner.HasSpawnedAll(); }, 10));
  int called = 0;
  spawner.SpawnObstacles(
      2, [&] { ++called; }, 5, 5);
  // Refused as well, since the request just before it is still pending. So the count is 5 + 2 = 7
  // and the spawner keeps choosing at random.
  spawner.SpawnObstacles(2, Kind::ObstacleDiamond, 5, 5);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(spawner.spawnCount, 7);
  EXPECT_TRUE(spawner.isRandom);
  ASSERT_TRUE(test::StepUntil([&] { return spawner.HasSpawnedAll(); }, 20));
  spawner.SpawnObstacles(1, Kind::ObstacleDiamond, 5, 5);
  EXPECT_FALSE(spawner.isRandom);
  // The next spawn is 5 s away, so these frames pass without one.
  test::StepFrames(2);
  EXPECT_TRUE(spawner.isRandom);

  SpawnPointDistributor& tool = *spawner.spawnPoints;
  EXPECT_TRUE(tool.HasValuesChanged());
  tool.ResetSpawnPoints();
  EXPECT_EQ(tool.Owner().ChildCount(), 0);
  tool.CreateSpawnPoints();
  ASSERT_EQ(tool.SpawnPoints().size(), 5);
  EXPECT_EQ(tool.SpawnPoints()[0]->name, "SpawnPoint 1");
  ASSERT_EQ(spawner.spawnPositions.size(), 5);
  // The spawner's own positions follow the tool: five points a third of a unit apart and centred
  // on 0, from -2/3 to 2/3.
  for (int point = 0; point < 5; ++point) EXPECT_NEAR(spawner.spawnPositions[point].y, (point - 2) / 3.0f, 1e-5f);

  spawner.SpawnFinalDiamond({});
  // The final diamond does not add to the running count but starts a new one, with 0 of 1 spawned.
  EXPECT_EQ(spawner.spawnedCount, 0);
  EXPECT_EQ(spawner.spawnCount, 1);
  EXPECT_EQ(spawner.currentType, Kind::ObstacleDiamond);
}

TEST_F(Raft, LosingOnRequestPausesAndAFailedFadeLeavesForTheIsland) {
  test::AddAsset("scenes/TestRiver.yaml", RIVER);
  test::LoadSceneText("- {name: Isle}");
  // The river is loaded on top of Isle, which stays loaded and is what remains once the river is
  // gone.
  ASSERT_TRUE(core::SceneLoader::LoadSceneAdditive("TestRiver", {}, false, true));
  ASSERT_TRUE(test::StepUntil([] { return static_cast<bool>(RaftGameController::GetInstance()); }, 2));
  int losePopups = 0;
  presentation::PopupController::OnLosePopupCall.Add([&](const Callback&, const Callback&) { ++losePopups; });
  test::StepFrames();
  // On request the game pauses and shows the popup within the call, without waiting for a frame as
  // the sinking raft does.
  Game().LoseGame();
  EXPECT_TRUE(Game().IsPaused());
  EXPECT_EQ(losePopups, 1);
  Game().FadeToBlack(false);
  // The controller disappears together with its scene, which makes its absence the sign that the
  // river has been unloaded.
  ASSERT_TRUE(test::StepUntil([] { return !RaftGameController::GetInstance(); }, 5));
  EXPECT_FALSE(Scenes::Find("TestRiver"));
  EXPECT_TRUE(Object::Find("Isle")->IsActive());
}

}  // namespace
}  // namespace minigames
