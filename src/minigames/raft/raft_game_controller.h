#pragma once

#include <map>
#include <vector>

#include "minigames/common.h"
#include "minigames/frame/minigame_base.h"

namespace engine {
class Body2D;
class Line;
class Renderer;
}  // namespace engine

namespace core {
class BlackFader;
}

namespace minigames {

class RaftObstacleSpawner;
class RaftPlayer;

enum class RaftGameDifficulty { Peaceful, Easy, Medium, Hard, Insane };

/// A layer of the river's picture and how fast it slides past.
struct BackgroundObject {
  static void Describe(Fields<BackgroundObject>& fields);

  Ref<Object> bgObject;
  float scrollSpeedMultiplier = 1;
};

/// The raft ride: the river's speed and scrolling, the waves of obstacles as they grow harder, the rope that pulls a
/// tapped obstacle away, and the final diamond whose tap wins and sails on to Home.
class RaftGameController final : public MinigameBase {
 public:
  static void Describe(Fields<RaftGameController>& fields);

  static constexpr float HOOK_GRAB_DISTANCE = 0.5f;
  static constexpr float TIME_TO_REACH_OBSTACLE = 2;

  /// The scene's minigame when it is this game.
  static Ref<RaftGameController> GetInstance() { return Instance().As<RaftGameController>(); }
  /// Whether the ride is paused; not while there is none, as when its scene is closing.
  static bool IsGamePaused() {
    const auto game = GetInstance();
    return game && game->IsPaused();
  }

  /// With the new speed, whenever it changes.
  Event<float> OnGameSpeedChanged;
  /// The final diamond was tapped.
  Event<> OnGameCompleted;

  void Pause(bool showPopup) override;
  void Unpause() override;

  void HookObstacle(Object& targetObstacle);
  Vec3 GetHookPosition(bool above) const;
  void SetLineRendererPositions(Ref<Line> rope, Ref<Body2D> body);
  void AddPlayerHealth(int count);
  void ChangeGameSpeedTemp(float speedMultiplier, float timeToSet);
  /// The final diamond's tap.
  void AddCurrency();
  /// Pauses and offers a retry.
  void LoseGame();
  /// The wait between spawns that the difficulty stands for.
  float SpawnInterval() const;
  /// Fades the scene's own fader to black and then goes to Home, or back to where the ride began.
  void FadeToBlack(bool success);

  /// For an obstacle that was counted in a wave, when it goes.
  void ObstacleGone() { --m_activeObstacles; }

  float DefaultGameSpeed() const { return m_defaultGameSpeed; }
  float CurrentGameSpeed() const { return m_currentGameSpeed; }
  float TargetGameSpeed() const { return m_targetGameSpeed; }
  RaftGameDifficulty CurrentDifficulty() const { return m_currentDifficulty; }
  int ActiveObstacles() const { return m_activeObstacles; }
  bool IsSpawningComplete() const { return m_isSpawningComplete; }
  int ObstaclesToComplete() const { return m_obstaclesToComplete; }
  Ref<RaftPlayer> Player() const { return m_playerRef; }
  Ref<RaftObstacleSpawner> Spawner() const { return m_spawner; }

 private:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  void ScrollBackground();
  void AdvanceWaves();
  /// The wait between the spawns of a wave.
  float WaveInterval() const;
  Routine CatchObstacle(Ref<Line> rope, Ref<Object> obstacle);
  Routine TemporaryGameSpeed(float speedMultiplier);
  void MoveCharacterFowards();
  void FadeToWinScreen();
  Routine CountToFade();
  void ResetTextureOffset();
  void FadeToWinPlace();
  void FadeBackToStart();

  Template<Line> m_lrSettings;
  Ref<Object> m_aboveHookPos;
  Ref<Object> m_belowHookPos;
  Ref<RaftPlayer> m_playerRef;
  Ref<RaftObstacleSpawner> m_spawner;
  /// The scene's own: the win stays black until Home is open.
  Ref<core::BlackFader> m_blackFader;
  std::vector<BackgroundObject> m_scrollableObjects;
  float m_defaultGameSpeed = 0.1f;
  int m_obstaclesToComplete = 30;
  RaftGameDifficulty m_currentDifficulty = RaftGameDifficulty::Peaceful;
  int m_obstacleCountForDifficulty = 7;

  int m_activeObstacles = 0;
  int m_difficultyLevel = 1;
  float m_targetGameSpeed = 0;
  float m_currentGameSpeed = 0;
  float m_temporaryGameSpeedTimer = 0;
  bool m_isSpawningComplete = false;
  std::vector<Ref<Renderer>> m_bgRenderers;
  std::map<Ref<Line>, Ref<Body2D>> m_lineRendererPositions;
};

}  // namespace minigames
