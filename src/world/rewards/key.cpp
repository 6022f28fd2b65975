/*
 * Drives a key through the states of its base class. It spawns, turns idle after a second or on
 * landing, chases the creature if collectOnLand is set, and is collected on contact. Reward then
 * flies it to the key bar, and the wallet is credited in the frame after it arrives.
 */
#include "world/rewards/key.h"

#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/animator.h"
#include "presentation/hud/ui_keys_bar.h"

namespace world {
namespace {

using core::ActionSounds;
using core::SoundInterface;
using enum RewardState;

constexpr float SPAWN_TAKE_DELAY = 1;
// Squared: the chase starts within about 54.8 units.
constexpr float MAX_DISTANCE_FROM_CHARACTER_SQR = 3000;

}  // namespace

void Key::Describe(Fields<Key>& fields) { fields.Optional("collectOnLand", &Key::collectOnLand); }

void Key::Created() {
  Reward::Created();
  m_animator = GetComponentInChildren<Animator>();
  SoundInterface::PlaySoundOneShot(ActionSounds::KeySpawn, Owner());
}

void Key::Update() {
  if (m_state == STATE_IDLE && collectOnLand) {
    ChaseCharacter(MAX_DISTANCE_FROM_CHARACTER_SQR);
  } else if (m_state == STATE_COLLECTED) {
    core::Wallet::Instance()->AddKeys(1);
    Owner().Destroy();
  } else if (m_state == STATE_SPAWNING) {
    m_currentDelayTimer += Time::Delta();
    if (m_currentDelayTimer >= SPAWN_TAKE_DELAY) SetToIdle();
    // Becomes solid only when it starts to fall; as a trigger it would pass through the ground and
    // never reach CollisionEntered.
    if (m_rb->velocity.y < 0) m_col->SetTrigger(false);
  }
  Reward::Update();
}

void Key::Collect() {
  SoundInterface::PlaySoundOneShot(ActionSounds::KeyCollect, Owner());
  // Sets the collecting state, which makes Reward::Update fly the key.
  Reward::Collect();
  if (m_animator) m_animator->SetTrigger("Collected");
}

Vec3 Key::FlyTargetPosition() const { return presentation::UIKeysBar::Instance()->WorldPosition(); }

}  // namespace world
