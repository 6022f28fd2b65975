/*
 * Runs a fight from its first enemy to its last. Enemies are collected once and leave the list as
 * they are defeated, so a reset returns only the remaining ones to waiting. The defeat that
 * empties the list places the reward, completes the activity and destroys the guarded sphere.
 */
#include "world/fights/fighting.h"

#include "world/areas/active_area_v2.h"
#include "world/fights/defendable.h"
#include "world/fights/enemy.h"

namespace world {

void Fighting::Initialize() {
  Activity::Initialize();
  m_defendable = GetComponentInChildren<Defendable>();
  InitializeEnemies();
}

void Fighting::InitializeEnemies() {
  m_enemies = GetComponentsInChildren<Enemy>();
  for (const Ref<Enemy>& enemy : m_enemies) enemy->Initialize();
}

void Fighting::SetToWaiting() {
  Activity::SetToWaiting();
  for (const Ref<Enemy>& enemy : m_enemies) {
    enemy->SetToWaiting();
    // This runs again after each reset, so old listeners go first; otherwise one defeat would be
    // handled twice.
    enemy->OnHitByProjectile.RemoveAll(this);
    enemy->OnDefeated.RemoveAll(this);
    enemy->OnHitByProjectile.Add(this, &Fighting::Enemy_OnHitByProjectile);
    enemy->OnDefeated.Add(this, &Fighting::Enemy_OnDefeated);
  }
}

void Fighting::Defendable_OnCharEntered(Character&) {
  if (IsActivityWaiting()) Begin();
}

void Fighting::Defendable_OnCharExited() {
  // An empty list means the fight is already won, and leaving must not reset it.
  if (IsActivityInProgress() && !m_enemies.empty()) Reset();
}

void Fighting::Enemy_OnHitByProjectile(Enemy& enemy) {
  if (m_activeAreaV2) m_activeAreaV2->DisableHint();
  enemy.OnHitByProjectile.RemoveAll(this);
}

bool Fighting::WasLastStanding(Enemy& enemy) {
  enemy.OnDefeated.RemoveAll(this);
  std::erase(m_enemies, &enemy);
  if (m_enemies.empty() && m_activeAreaV2) m_activeAreaV2->SetActive(false);
  return m_enemies.empty();
}

void Fighting::Enemy_OnDefeated(Enemy& enemy) {
  if (!WasLastStanding(enemy)) return;
  if (m_rewardSpawnPosition) m_rewardSpawnPosition->SetPosition(enemy.Position() + UP * REWARD_HEIGHT);
  Complete();
  if (m_defendable) m_defendable->Owner().Destroy();
}

}  // namespace world
