#pragma once

#include <vector>

#include "minigames/common.h"
#include "minigames/raft/rigid_obstacle.h"

namespace minigames {

class SpawnPointDistributor;

/// Sends obstacles down the river from its spawn points, as many as have been asked for, one after another.
class RaftObstacleSpawner final : public Component {
 public:
  enum class OptionalObstacleTypes {
    ObstacleRock,
    ObstacleEnemy,
    ObstacleHeart,
    ObstacleBomb,
    ObstacleSpeedUp,
    ObstacleSlowDown,
    ObstacleDiamond
  };

  /// A kind of obstacle and how often it comes.
  struct ObstacleType {
    static void Describe(Fields<ObstacleType>& fields);

    Template<RigidObstacle> obstaclePrefab;
    OptionalObstacleTypes obstacleType = OptionalObstacleTypes::ObstacleRock;
    float chanceToSpawn = 1;
  };

  static void Describe(Fields<RaftObstacleSpawner>& fields);

  /// Only once everything asked for has spawned: that many more by weighted choice, then the callback.
  void SpawnObstacles(int count, Callback onSpawned, float minSpawnTime, float maxSpawnTime);
  /// Only once everything asked for has spawned: that many more of one kind.
  void SpawnObstacles(int count, OptionalObstacleTypes type, float minSpawnTime, float maxSpawnTime);
  /// Asks for more in any case, and keeps the way of choosing.
  void SetSpawnObstacles(int count, float minSpawnTime, float maxSpawnTime);
  /// One diamond, whose tap also runs the action.
  void SpawnFinalDiamond(Callback onClick);
  void ResetTimer();
  void SetSpawnPositions();
  void SpawnObstacle();
  int GetIndexBySpawnChance() const;

  bool HasSpawnedAll() const { return spawnedCount >= spawnCount; }

  std::vector<ObstacleType> obstacleList;
  Ref<SpawnPointDistributor> spawnPoints;
  /// Set back to 0 only for the final diamond.
  int spawnedCount = 0;
  int spawnCount = 0;
  bool isRandom = true;
  float minSpawnInterval = 1;
  float maxSpawnInterval = 1;
  float currentTimer = 0;
  /// The first spawn is due at once.
  float targetTimer = 0;
  std::vector<Vec3> spawnPositions;
  OptionalObstacleTypes currentType = OptionalObstacleTypes::ObstacleRock;
  /// Given to every obstacle spawned from then on.
  Callback diamondClickAction;

 private:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;

  void SetInterval(float minSpawnTime, float maxSpawnTime);
};

}  // namespace minigames
