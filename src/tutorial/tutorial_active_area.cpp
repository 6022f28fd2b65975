/*
 * Switches a zone's particles and marker on and off together, and reports when the character
 * enters or leaves it. Between entering and leaving it also listens for the character stopping.
 * Initialize looks up the emitter and collider, so it has to run before the other methods can use
 * them.
 */
#include "tutorial/tutorial_active_area.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/sphere_collider.h"
#include "tutorial/tutorial_character.h"

namespace tutorial {

void TutorialActiveArea::Describe(Fields<TutorialActiveArea>& fields) {
  fields.Optional("marker", &TutorialActiveArea::m_marker);
}

void TutorialActiveArea::Initialize() {
  m_ps = GetComponent<ParticleEmitter>();
  m_col = GetComponent<SphereCollider>();
  // The marker starts out matching the emitter; without an emitter it stays hidden until Play.
  if (m_marker) m_marker->SetActive(m_ps && m_ps->IsPlaying());
}

void TutorialActiveArea::Play() {
  if (m_ps) m_ps->Play();
  if (m_marker) m_marker->SetActive(true);
}

void TutorialActiveArea::Stop() {
  if (m_ps) m_ps->Stop();
  if (m_marker) m_marker->SetActive(false);
}

float TutorialActiveArea::Radius() const { return m_col ? m_col->Radius() : 0; }

void TutorialActiveArea::TriggerEntered(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  // Subscribed before the event is raised, so that a stop caused by one of its handlers is heard
  // too.
  character->OnCharacterStopped.Add(this, &TutorialActiveArea::Character_OnStopped);
  OnCharacterEnteredArea.Raise(*character);
}

void TutorialActiveArea::TriggerExited(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  // Undoes the subscription made on entering; otherwise a stop outside the area would still reach
  // it.
  character->OnCharacterStopped.Remove(this, &TutorialActiveArea::Character_OnStopped);
  OnCharacterExitedArea.Raise();
}

}  // namespace tutorial
