/*
 * Turns a press on an enemy or a passage that can be bombed into a throw. TryThrow picks the
 * target and hands WindUp a release function; WindUp puts the creature into the attack state and
 * starts the shoot animation, which gets that function as a callback. The ball or bomb is made
 * only at the release, so the target is checked again there.
 */
#include "world/character/character_thrower.h"

#include "core/input/input_manager.h"
#include "world/bag/items_bag.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"
#include "world/character/character_path.h"
#include "world/fights/enemy.h"
#include "world/passages/destructible_passage.h"
#include "world/throwing/bomb.h"
#include "world/throwing/projectile.h"

namespace world {

bool CharacterThrower::TryThrow() {
  const core::InputManager& input = *core::InputManager::Instance();
  if (const Ref<Enemy> enemy = input.GetClickedOnObject<Enemy>()) {
    m_character.SetToIdle();
    const Vec3 position = enemy->Owner().Position();
    // An enemy that is defeated or out of range gets no ball, and the passage test below still
    // runs.
    if (!enemy->IsDefeated() && glm::distance(position, m_character.Position()) < Character::MAX_ATTACK_RANGE) {
      WindUp(position, [this, enemy](Vec3 from) { ReleaseBall(from, enemy); });
      return true;
    }
  }

  const Ref<DestructiblePassage> passage = input.GetClickedOnObject<DestructiblePassage>();
  if (!passage || !passage->CanBeBombed() || !m_character.m_itemsBag->HasBomb()) return false;
  m_character.SetToIdle();
  passage->SetTargeted();
  WindUp(passage->Owner().Position(), [this, passage](Vec3 from) { ReleaseBomb(from, passage); });
  return true;
}

void CharacterThrower::WindUp(Vec3 target, std::function<void(Vec3)> release) {
  m_character.m_currentState = CharacterState::STATE_ATTACK;
  m_character.OnCharacterStopped.Raise();
  m_character.m_characterPath->DestroyJourneyDisplay();
  // The starting point is worked out at the release, not at the wind-up: a creature at (2, 0, 5)
  // and an offset of (0, 1, 0) give (2, 1, 5).
  const auto letGo = [this, release = std::move(release)](Vec3 offset) {
    release(m_character.Position() + offset);
    if (!m_character.IsLocked()) m_character.SetToIdle();
  };
  m_character.m_characterAnimations->PlayShoot(target - m_character.Position(), Bind(&m_character, letGo));
}

void CharacterThrower::ReleaseBall(Vec3 from, Ref<Enemy> target) {
  // The enemy may have gone during the wind-up. No ball is made then, but the caller, letGo, still
  // goes on to end the attack.
  if (!target) return;
  const Ref<Projectile> ball = m_character.m_projectilePrefab.InstantiateAt(from);
  ball->SetProjectileSprite(currentProjectileSprite);
  ball->ThrowProjectileAt<Enemy>(target->Owner().Position(), Bind(&m_character, [this] { Cheer(); }), true);
}

void CharacterThrower::ReleaseBomb(Vec3 from, Ref<DestructiblePassage> passageTarget) {
  if (!passageTarget) return;
  m_character.m_bombPrefab.InstantiateAt(from)->Throw(passageTarget->Owner().Position(),
                                                      Bind(&*m_character.m_itemsBag, &ItemsBag::RemoveBombFromBag));
}

void CharacterThrower::Cheer() {
  // It would take the place of the next throw, whose release is the only thing that ends the attack.
  if (!m_character.IsAttacking()) m_character.m_characterAnimations->PlayCheer();
}

}  // namespace world
