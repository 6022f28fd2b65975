/*
 * Chains the egg, the baby and the creature through one-time events: the egg's hatching wakes the
 * baby, and the baby's OnCharacterSpawned runs Complete, which shows the creature. One of the
 * three is on show at a time, so each handler hides or shows its owner before passing on.
 */
#include "tutorial/tutorial_hatching.h"

#include "core/sound/sound_interface.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_egg.h"

namespace tutorial {

using core::SoundInterface;

void TutorialHatching::Describe(Fields<TutorialHatching>& fields) {
  fields.Base<TutorialActivity>();
  fields.Optional("character", &TutorialHatching::m_character);
}

void TutorialHatching::Initialize() {
  TutorialActivity::Initialize();
  m_egg = GetComponentInChildren<TutorialEgg>(Search::All);
  m_baby = GetComponentInChildren<TutorialBaby>(Search::All);
  if (!m_character) m_character = Character();
  if (!m_egg || !m_baby || !m_character)
    throw std::invalid_argument("the hatching needs an egg and a baby under it, and a creature in the scene");
  m_egg->Owner().SetActive(true);
  m_egg->Initialize();
  m_egg->OnHatched.Add(this, &TutorialHatching::Egg_OnHatched);
  m_character->Initialize();
  m_character->Hide();
}

void TutorialHatching::SetToWaiting() {
  SoundInterface::PlayBackground(core::BackgroundMusic::Tutorial, true);
  // The baby is initialized while still active and then switched off until the egg hatches.
  m_baby->Initialize();
  m_baby->Owner().SetActive(false);
  TutorialActivity::SetToWaiting();
  Begin();
}

void TutorialHatching::Egg_OnHatched() {
  m_egg->OnHatched.Remove(this, &TutorialHatching::Egg_OnHatched);
  m_egg->Owner().SetActive(false);
  m_baby->Owner().SetActive(true);
  m_baby->Activate();
  m_baby->OnCharacterSpawned.Add(this, &TutorialHatching::Complete);
}

void TutorialHatching::Complete() {
  // The creature has been hidden since Initialize and has to appear before the base class ends the
  // step.
  m_character->Appear();
  m_baby->OnCharacterSpawned.Remove(this, &TutorialHatching::Complete);
  TutorialActivity::Complete();
}

}  // namespace tutorial
