#pragma once

#include <vector>

#include "world/activities/activity.h"

namespace world {

class Character;
class Defendable;
class Enemy;

/// An activity that is won by driving off the enemies beneath it.
class Fighting : public Activity {
 public:
  void Initialize() override;
  /// After a reset too: the enemies that are left go back to idling.
  void SetToWaiting() override;

  /// Those still standing.
  const std::vector<Ref<Enemy>>& Enemies() const { return m_enemies; }

  /// For a fight that a guarded sphere, and not its area, should begin and abandon.
  virtual void Defendable_OnCharEntered(Character& character);
  virtual void Defendable_OnCharExited();

 protected:
  /// How far above an enemy or an egg the diamonds appear.
  static constexpr float REWARD_HEIGHT = 3;

  virtual void Enemy_OnDefeated(Enemy& enemy);
  /// Takes the enemy off the list; when it was the last, also switches the area off and returns true.
  bool WasLastStanding(Enemy& enemy);

 private:
  void InitializeEnemies();
  void Enemy_OnHitByProjectile(Enemy& enemy);

  std::vector<Ref<Enemy>> m_enemies;
  Ref<Defendable> m_defendable;
};

}  // namespace world
