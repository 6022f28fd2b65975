/*
 * Turns trigger contacts and key pickups into OnCharEntered, and starts or stops the area's
 * particles. Contacts count only while the area is enabled and the collider belongs to a
 * Character.
 */
#include "world/areas/active_area.h"

#include "core/wallet/wallet.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/sphere_collider.h"
#include "world/character/character.h"

namespace world {

void ActiveArea::Created() { core::Wallet::OnKeysCollected.Add(this, &ActiveArea::KeysCollected); }

void ActiveArea::Initialize() {
  // The emitter is optional, as Play and StopParticles test for it, but the sphere collider is
  // required.
  m_ps = GetComponentInChildren<ParticleEmitter>();
  m_radius = GetComponent<SphereCollider>()->Radius();
}

void ActiveArea::SetAreaEnabled(bool isEnabled) {
  m_isAreaEnabled = isEnabled;
  if (!isEnabled) StopParticles();
}

void ActiveArea::TriggerEntered(Collider& other) {
  if (!m_isAreaEnabled || !other.GetComponent<Character>()) return;
  OnCharEntered.Raise();
  m_charInRange = true;
}

void ActiveArea::TriggerExited(Collider& other) {
  if (!m_isAreaEnabled || !other.GetComponent<Character>()) return;
  m_charInRange = false;
  StopParticles();
}

void ActiveArea::KeysCollected() {
  // New keys may change what the listener can do, so a creature already inside need not leave and
  // come back.
  if (m_charInRange && m_isAreaEnabled) OnCharEntered.Raise();
}

void ActiveArea::PlayParticles() {
  if (m_isAreaEnabled) Play();
}

void ActiveArea::TryPlayParticles() {
  if (m_charInRange) PlayParticles();
}

void ActiveArea::StopParticles() {
  if (m_ps) m_ps->Stop();
}

void ActiveArea::Play() {
  if (m_ps) m_ps->Play();
}

}  // namespace world
