#include "tutorial/tutorial_active_area.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/sphere_collider.h"
#include "tutorial/tutorial_character.h"

namespace tutorial {

void TutorialActiveArea::Initialize() {
  m_ps = GetComponent<ParticleEmitter>();
  m_col = GetComponent<SphereCollider>();
}

void TutorialActiveArea::Play() {
  if (m_ps) m_ps->Play();
}

void TutorialActiveArea::Stop() {
  if (m_ps) m_ps->Stop();
}

float TutorialActiveArea::Radius() const { return m_col ? m_col->Radius() : 0; }

void TutorialActiveArea::TriggerEntered(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  character->OnCharacterStopped.Add(this, &TutorialActiveArea::Character_OnStopped);
  OnCharacterEnteredArea.Raise(*character);
}

void TutorialActiveArea::TriggerExited(Collider& other) {
  const Ref<TutorialCharacter> character = other.GetComponent<TutorialCharacter>();
  if (!character) return;
  character->OnCharacterStopped.Remove(this, &TutorialActiveArea::Character_OnStopped);
  OnCharacterExitedArea.Raise();
}

}  // namespace tutorial
