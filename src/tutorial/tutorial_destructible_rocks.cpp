/*
 * Keeps the heap's collider off from Initialize to Begin, so that neither taps nor bombs act on
 * the rocks before their step. A tap then only asks the creature for a throw; the blast itself
 * comes when a bomb enters the trigger, which raises OnDestroyed, fades the sprites and at last
 * deactivates the object.
 */
#include "tutorial/tutorial_destructible_rocks.h"

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "tutorial/tutorial_character.h"
#include "world/throwing/bomb.h"

namespace tutorial {

void TutorialDestructibleRocks::Describe(Fields<TutorialDestructibleRocks>& fields) {
  fields.Optional("attentionParticles", &TutorialDestructibleRocks::attentionParticles);
  fields.Optional("fadeDuration", &TutorialDestructibleRocks::fadeDuration);
}

void TutorialDestructibleRocks::Initialize(TutorialCharacter& character) {
  m_character = character;
  m_col = GetComponent<Collider>();
  if (m_col) m_col->SetEnabled(false);
  m_srs = GetComponentsInChildren<Sprite>();
}

void TutorialDestructibleRocks::Begin() {
  if (m_col) m_col->SetEnabled(true);
  if (attentionParticles) attentionParticles->Play();
}

void TutorialDestructibleRocks::Clicked(const Pointer&) {
  if (m_character) m_character->ThrowBombAt(*this);
}

void TutorialDestructibleRocks::TriggerEntered(Collider& other) {
  // Two bombs arriving together blast them once.
  if (!other.GetComponent<world::Bomb>() || (m_col && !m_col->IsEnabled())) return;
  OnDestroyed.Raise();
  if (attentionParticles) attentionParticles->StopAndClear();
  // The switched-off collider is also the mark that the check at the top reads, so it is set
  // before the fade starts.
  if (m_col) m_col->SetEnabled(false);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::BombExplode);
  StartRoutine(FadeOut());
  other.Owner().Destroy();
}

Routine TutorialDestructibleRocks::FadeOut() {
  for (const Ref<Sprite>& sprite : m_srs) Tween::Fade(sprite, 0, fadeDuration);
  // The tweens run by themselves; deactivating without this wait would cut them off.
  co_await core::Yielder::Wait(fadeDuration);
  Owner().SetActive(false);
}

}  // namespace tutorial
