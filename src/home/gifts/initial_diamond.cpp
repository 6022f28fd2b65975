#include "home/gifts/initial_diamond.h"

#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/physics/body.h"
#include "engine/tween/animator.h"
#include "presentation/hud/ui_diamond_bar.h"

namespace home {

using core::ActionSounds;
using core::GameData;
using core::SoundInterface;
using world::RewardState;

namespace {

/// One that has come to rest above this falls again.
constexpr float MAX_RESTING_HEIGHT = 10;
/// Within this (squared) the diamond glides to the creature. A tap on its picture sends the creature to the ground
/// beyond its shadow, where the creature would otherwise stop just short of it.
constexpr float REACH_SQR = 7;

}  // namespace

void InitialDiamond::Describe(Fields<InitialDiamond>& fields) { fields.Optional("shadow", &InitialDiamond::m_shadow); }

void InitialDiamond::Created() {
  if (GameData::WasInitialDiamondCollected()) return Owner().Destroy();
  Reward::Created();
  m_animator = GetComponentInChildren<Animator>();
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn, Owner());
}

void InitialDiamond::Update() {
  const Vec3 position = Owner().Position();
  if (m_state == RewardState::STATE_SPAWNING) {
    if (m_shadow) m_shadow->SetPosition({position.x, 0, position.z});
  } else if (m_state == RewardState::STATE_IDLE) {
    if (m_rb && position.y > MAX_RESTING_HEIGHT) m_rb->usesGravity = true;
    ChaseCharacter(REACH_SQR);
  } else if (m_state == RewardState::STATE_COLLECTED) {
    if (const auto wallet = core::Wallet::Instance()) wallet->AddDiamonds(1);
    Owner().Destroy();
  }
  Reward::Update();
}

void InitialDiamond::Collect() {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondCollect, Owner());
  Reward::Collect();
  if (m_animator) m_animator->SetTrigger("Collected");
  GameData::InitialDiamondCollected();
  GameData::SaveHomeIsland();
  OnTaken.Raise();
}

Vec3 InitialDiamond::FlyTargetPosition() const { return presentation::UIDiamondBar::Instance()->WorldPosition(); }

}  // namespace home
