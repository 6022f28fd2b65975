/*
 * Leads a tap through the video gate to the opening animation. Clicked files the request, Update
 * polls the gate, and Open starts the animation, whose events play the jump sound, scatter the
 * diamonds and destroy the chest. The collider decides whether the chest can be tapped, and both
 * activities and the opening switch it.
 */
#include "world/rewards/diamond_chest.h"

#include "core/input/movement_hold.h"
#include "core/sound/sound_interface.h"
#include "engine/physics/collider.h"
#include "engine/tween/animator.h"
#include "world/activities/activity_manager.h"
#include "world/rewards/gem.h"

namespace world {

using core::ActionSounds;
using core::SoundInterface;

void DiamondChest::Describe(Fields<DiamondChest>& fields) {
  fields.Required("diamondLocation", &DiamondChest::m_diamondPrefab);
  fields.Optional("diamondSpawnCount", &DiamondChest::m_diamondSpawnCount);
  fields.Action("PlayJumpSound", &DiamondChest::PlayJumpSound);
  fields.Action("SpawnBonuses", &DiamondChest::SpawnBonuses);
  fields.Action("OnFinishedOpening", &DiamondChest::OnFinishedOpening);
}

void DiamondChest::Started() {
  m_animator = GetComponentInChildren<Animator>();
  m_col = GetComponentInChildren<Collider>();
  ActivityManager::OnActivityStarted.Add(this, [this] { m_col->SetEnabled(false); });
  // An activity may end while the opening animation still runs; without the m_isOpen test the
  // chest could then be tapped again.
  ActivityManager::OnActivityCompleted.Add(this, [this] { m_col->SetEnabled(!m_isOpen); });
}

void DiamondChest::Clicked(const Pointer&) {
  // Locking and releasing it stops the walk that this very tap began.
  core::MovementHold hold;
  hold.Take();
  m_gate.Request("DiamondChest", Bind(this, &DiamondChest::Open));
}

void DiamondChest::Open() {
  m_isOpen = true;
  m_col->SetEnabled(false);
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondChestOpen);
  m_animator->SetTrigger("Click");
}

void DiamondChest::PlayJumpSound() { SoundInterface::PlaySoundOneShot(ActionSounds::DiamondChestJumping); }

// Passes the chest's own diamond template in place of the one Shower would look up by default.
void DiamondChest::SpawnBonuses() { Gem::Shower(Owner().Position(), m_diamondSpawnCount, m_diamondPrefab); }

}  // namespace world
