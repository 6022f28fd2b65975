/*
 * Turns requests for obstacles into copies at randomly drawn places, at most one a frame. A
 * request only raises spawnCount and sets how to choose and how long to wait; Update does the
 * spawning until spawnedCount has caught up. Each spawn draws one of the gathered spawnPositions,
 * then a kind: by weight while isRandom is set, otherwise currentType. The final diamond starts
 * both counts afresh.
 */
#include "minigames/raft/raft_obstacle_spawner.h"

#include "engine/base/random.h"
#include "minigames/raft/raft_game_controller.h"
#include "minigames/raft/spawn_point_distributor.h"

namespace minigames {
namespace {

constexpr Vec2 DIAMOND_WAITING_PLACE{0, 0};

}  // namespace

void RaftObstacleSpawner::ObstacleType::Describe(Fields<ObstacleType>& fields) {
  fields.Required("obstaclePrefab", &ObstacleType::obstaclePrefab);
  fields.Required("obstacleType", &ObstacleType::obstacleType);
  fields.Optional("chanceToSpawn", &ObstacleType::chanceToSpawn);
}

void RaftObstacleSpawner::Describe(Fields<RaftObstacleSpawner>& fields) {
  fields.Required("obstacleList", &RaftObstacleSpawner::obstacleList);
  fields.Required("spawnPoints", &RaftObstacleSpawner::spawnPoints);
  fields.Optional("isRandom", &RaftObstacleSpawner::isRandom);
  fields.Optional("minSpawnInterval", &RaftObstacleSpawner::minSpawnInterval);
  fields.Optional("maxSpawnInterval", &RaftObstacleSpawner::maxSpawnInterval);
  fields.Optional("currentType", &RaftObstacleSpawner::currentType);
}

void RaftObstacleSpawner::Enabled() {
  spawnPoints->OnSpawnPointsChanged.Add(this, &RaftObstacleSpawner::SetSpawnPositions);
}

void RaftObstacleSpawner::Disabled() {
  if (spawnPoints) spawnPoints->OnSpawnPointsChanged.Remove(this, &RaftObstacleSpawner::SetSpawnPositions);
}

void RaftObstacleSpawner::Started() { SetSpawnPositions(); }

void RaftObstacleSpawner::SetSpawnPositions() {
  // Emptied first, as this runs again on each change of the points and would otherwise gather them
  // twice. The root's own position is left out; everything below it counts, at any depth.
  spawnPositions.clear();
  const Object& root = spawnPoints->Owner();
  const std::function<void(const Object&)> collect = [&](const Object& parent) {
    for (const Object* child : parent.Children()) {
      spawnPositions.push_back(child->Position());
      collect(*child);
    }
  };
  collect(root);
}

void RaftObstacleSpawner::Update() {
  if (RaftGameController::IsGamePaused()) return;
  currentTimer += Time::Delta();
  // The timer also runs while nothing is asked for, so a new request gets its first spawn on the
  // next unpaused frame if the last interval has already passed.
  if (currentTimer >= targetTimer - Time::TOLERANCE && spawnedCount < spawnCount) {
    // Counted even if SpawnObstacle finds nothing to spawn, so that a request still runs out and
    // its error is not logged for ever.
    ++spawnedCount;
    SpawnObstacle();
    ResetTimer();
    return;
  }
  // A request for one kind holds only while the spawns follow each other without a pause.
  isRandom = true;
}

void RaftObstacleSpawner::SpawnObstacles(int count, Callback onSpawned, float minSpawnTime, float maxSpawnTime) {
  if (!HasSpawnedAll()) return;
  isRandom = true;
  // The counts add up: after 5 of 5, a request for 3 makes it 5 of 8, and three more come.
  spawnCount += count;
  SetInterval(minSpawnTime, maxSpawnTime);
  // Runs as soon as the request is taken, before the first of its obstacles appears. A refused
  // request never gets here.
  if (onSpawned) onSpawned();
}

void RaftObstacleSpawner::SpawnObstacles(int count, OptionalObstacleTypes type, float minSpawnTime,
                                         float maxSpawnTime) {
  if (!HasSpawnedAll()) return;
  isRandom = false;
  currentType = type;
  spawnCount += count;
  SetInterval(minSpawnTime, maxSpawnTime);
}

void RaftObstacleSpawner::SetSpawnObstacles(int count, float minSpawnTime, float maxSpawnTime) {
  spawnCount += count;
  SetInterval(minSpawnTime, maxSpawnTime);
}

void RaftObstacleSpawner::SpawnFinalDiamond(Callback onClick) {
  isRandom = false;
  currentType = OptionalObstacleTypes::ObstacleDiamond;
  // Whatever is still outstanding is dropped: 4 of 6 becomes 0 of 1.
  spawnedCount = 0;
  spawnCount = 1;
  diamondClickAction = std::move(onClick);
}

void RaftObstacleSpawner::SetInterval(float minSpawnTime, float maxSpawnTime) {
  minSpawnInterval = minSpawnTime;
  maxSpawnInterval = maxSpawnTime;
}

void RaftObstacleSpawner::ResetTimer() {
  currentTimer = 0;
  targetTimer = Random::Game().Range(minSpawnInterval, maxSpawnInterval);
}

void RaftObstacleSpawner::SpawnObstacle() {
  if (spawnPositions.empty() || obstacleList.empty()) {
    Log::Error("The raft's spawner needs a spawn point and an obstacle");
    return;
  }
  const Vec3 place = Random::Game().Pick(spawnPositions);
  int index = 0;
  if (isRandom) {
    index = GetIndexBySpawnChance();
  } else {
    const auto found = std::ranges::find(obstacleList, currentType, &ObstacleType::obstacleType);
    // A kind that is not in the list falls back to the first entry.
    if (found != obstacleList.end()) index = static_cast<int>(found - obstacleList.begin());
  }
  const Ref<RigidObstacle> obstacle = obstacleList[index].obstaclePrefab.Instantiate();
  Object& body = obstacle->Owner();
  body.SetPosition({place.x, place.y, body.Position().z});
  if (diamondClickAction) {
    obstacle->SetupOnClick(diamondClickAction);
    obstacle->SetTargetPosition(DIAMOND_WAITING_PLACE);
  }
}

int RaftObstacleSpawner::GetIndexBySpawnChance() const {
  float pool = 0;
  for (const ObstacleType& entry : obstacleList) pool += entry.chanceToSpawn;
  // The chances are weights and need not add up to 1. With 1 and 3 the pool is 4: a draw of 0.7
  // ends at index 0, while 2.5 is beyond the first sum of 1 and ends at index 1.
  const float drawn = Random::Game().Range(0.0f, pool);
  float sum = 0;
  for (std::size_t index = 0; index < obstacleList.size(); ++index) {
    sum += obstacleList[index].chanceToSpawn;
    if (sum >= drawn) return static_cast<int>(index);
  }
  return 0;
}

}  // namespace minigames
