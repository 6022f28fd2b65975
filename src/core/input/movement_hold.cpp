/*
 * Take remembers which creature it held, so Release lets go of that one, and once only, whatever
 * Current() returns by then.
 */
#include "core/input/movement_hold.h"

#include "core/foundation/i_creature.h"

namespace core {

void MovementHold::Take() {
  if (IsHeld() || !ICreature::Current()) return;
  m_creature = ICreature::Current();
  m_creature->Hold();
}

void MovementHold::Release() {
  if (const Ref<ICreature> creature = std::exchange(m_creature, nullptr)) creature->LetGo();
}

}  // namespace core
