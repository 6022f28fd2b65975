#pragma once

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialEggBailoutEgg;
class TutorialEnemy;
class TutorialRocks;
class TutorialUpgrading;

/// The raccoon guards a caged egg. A tap on it sends the creature's ball; beaten, it lets the egg out, which meets the
/// creature and jumps into its basket. The rocks and the ruined house of the next steps come into view meanwhile.
class TutorialEggBailout final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialEggBailout>& fields);

  void Initialize() override;
  void SetToWaiting() override;

  Ref<TutorialEggBailoutEgg> BailoutEgg() const { return m_bailoutEgg; }
  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  static constexpr int HINT_TAPS = 2;
  static constexpr float HINT_TIME_SCALE = 2;

  void OnEnemyAttacked();
  void OnTutorialEnemyDefeated();
  void OnUnlocked();

  Ref<Object> enemyHintTarget;
  Template<ParticleEmitter> eggReleaseParticles;
  Ref<Object> releaseParticlesPosition;
  Ref<TutorialRocks> tutorialRocks;
  Ref<TutorialUpgrading> tutorialUpgrading;
  Ref<TutorialEggBailoutEgg> m_bailoutEgg;
  Ref<TutorialEnemy> m_enemy;
  Ref<TutorialActiveArea> m_activeArea;
};

}  // namespace tutorial
