/*
 * Combines two signals: the trigger contacts say whether the character is inside, and its stop
 * event, heard only while waiting, raises OnCharacterStoppedInRange if it is.
 */
#include "world/areas/trigger_area.h"

#include "engine/physics/collider.h"
#include "world/character/character.h"

namespace world {

void TriggerArea::SetActionUponArrival(Callback action) {
  OnCharacterStoppedInRange.Clear();
  OnCharacterStoppedInRange.Add(std::move(action));
}

void TriggerArea::SetWaiting(bool isWaiting) {
  const Ref<Character> character = Character::Instance();
  if (!character) return;
  if (isWaiting) {
    character->OnCharacterStopped.Add(this, &TriggerArea::CharacterStopped);
  } else {
    character->OnCharacterStopped.Remove(this, &TriggerArea::CharacterStopped);
  }
}

void TriggerArea::TriggerEntered(Collider& other) {
  // Tracked even while not waiting, so that a wait begun with the character already inside works.
  if (other.GetComponent<Character>()) m_charInRange = true;
}

void TriggerArea::TriggerExited(Collider& other) {
  if (other.GetComponent<Character>()) m_charInRange = false;
}

void TriggerArea::CharacterStopped() {
  if (m_charInRange) OnCharacterStoppedInRange.Raise();
}

}  // namespace world
