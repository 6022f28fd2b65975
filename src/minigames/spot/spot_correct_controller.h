#pragma once

#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/picture.h"
#include "engine/scene/layers.h"
#include "minigames/common.h"
#include "minigames/frame/minigame_base.h"
#include "minigames/spot/spot_correct_enemy_walk_direction.h"
#include "minigames/spot/spot_correct_round_settings.h"

namespace engine {
class PointerRaycaster2D;
}

namespace presentation {
class TweenAnimator;
}

namespace minigames {

class PlatformsDistributor;
class SpotCorrectDiamondAward;
class SpotCorrectLevelText;
class SpotCorrectTheme;
class SpotEnemy;
class SpotItems;

/// Runs the spot game on the playhouse stage: each level lights one more floor, lays targets on the table and sends
/// walkers across every lit floor; the player taps those who carry the targets. It reports to the island through
/// SpotCorrectData alone.
class SpotCorrectController final : public MinigameBase {
 public:
  static constexpr float CLICK_TRIGGER_THRESHOLD = 0.5f;
  static void Describe(Fields<SpotCorrectController>& fields);

  /// The scene's game, when it is this one.
  static Ref<SpotCorrectController> GetInstance();

  void Pause(bool showPopup) override;
  void Lose() override;
  void ContinueAfterWatchingAd() override;
  void Win() override;
  void Unpause() override;
  void Complete(bool success) override;

  /// Starts the level's walkers. The scene calls it for the first level, when the curtains are open.
  void BeginWalking();
  void PrepareFirstRound();
  void PrepareRound();
  void ResetEnemies();
  void SpawnEnemies();
  Ref<SpotEnemy> SpawnEnemy(float xValue, float yValue, const Picture& holdingSprite,
                            SpotCorrectEnemyWalkDirection walkDirection, int index, bool isCorrect);
  int GetTotalRoundEnemies() const;
  std::vector<int> SetCorrectEnemyIndexes(int totalEnemies, int correctItemCount) const;
  void OnCorrectEnemyClicked(Vec3 position);
  void OnWrongEnemyClicked(int count, Vec3 position);
  void ApplyHealthChanges(int count);
  void EnableEnemiesInput();
  void SendEnemiesToDisappear();
  Ref<SpotEnemy> GetFurthestEnemyFromTarget() const;
  void ResetItems();
  void SummonDiamond(Vec3 origin);
  void OnDiamondCollected();
  void EndRound(bool success);
  void PrepareEnemies();
  void DisableEnemies();
  void EnableEnemies();
  void OpenCurtains();
  void CloseCurtains();
  void PlayParticlesOneShot(const Template<ParticleEmitter>& ps, Vec3 where) const;
  void TryPlayBackground();

  int RoundIndex() const { return m_roundIndex; }
  int RoundCount() const { return static_cast<int>(m_rounds.size()); }
  int CurrentLives() const { return m_currentLives; }
  /// The walkers that still exist, floor 0 first.
  std::vector<Ref<SpotEnemy>> CurrentEnemies() const;

 private:
  static constexpr float START_DISTANCE = 10;
  static constexpr float WALKER_DEPTH = -1;
  static constexpr float FIRST_BANNER_DELAY = 0.5f;
  static constexpr float CLOSING_ZOOM = 3;

  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;
  void LateUpdate() override;

  void OnAllItemsCollected();
  void Leave();

  int m_maxLives = 3;
  std::vector<SpotCorrectRoundSettings> m_rounds;
  Ref<PlatformsDistributor> m_platformsDistributor;
  Ref<presentation::TweenAnimator> m_rightCurtains;
  Ref<presentation::TweenAnimator> m_leftCurtains;
  Ref<PointerRaycaster2D> m_raycaster;
  Ref<SpotItems> m_spotItems;
  Ref<SpotCorrectLevelText> m_levelText;
  std::vector<Template<SpotEnemy>> m_enemyTemplates;
  Template<ParticleEmitter> m_wrongClickParticles;
  Template<ParticleEmitter> m_correctClickParticles;
  Template<SpotCorrectDiamondAward> m_diamondAward;

  float m_currentTimer = 0;
  int m_currentLives = 0;
  int m_cachedLives = 0;
  int m_diamondsSpawned = 0;
  int m_diamondsCollected = 0;
  int m_roundIndex = 0;
  bool m_hasRoundEnded = false;
  bool m_isBackgroundPlaying = false;
  /// Each with the floor that it walks on.
  std::vector<std::pair<Ref<SpotEnemy>, int>> m_currentEnemies;
  LayerMask m_defaultEventMask;
  Ref<SpotCorrectTheme> m_theme;
};

}  // namespace minigames
