/*
 * Raises OnCharacterEntered when the creature enters, then switches its own object off.
 */
#include "tutorial/tutorial_sailing_activator.h"

#include "tutorial/tutorial_character.h"

namespace tutorial {

void TutorialSailingActivator::TriggerEntered(Collider& other) {
  if (!other.GetComponent<TutorialCharacter>()) return;
  OnCharacterEntered.Raise();
  Owner().SetActive(false);
}

}  // namespace tutorial
