/*
 * Takes at most one hold on the creature and gives back no more than that, however often it is
 * asked.
 */
#include "world/character/movement_hold.h"

#include "world/character/character.h"

namespace world {

void MovementHold::Take() {
  if (IsHeld() || !Character::Instance()) return;
  m_character = Character::Instance();
  m_character->Hold();
}

void MovementHold::Release() {
  if (const Ref<Character> character = std::exchange(m_character, nullptr)) character->LetGo();
}

}  // namespace world
