/*
 * Switches a part between its states and its collider with them: a trigger while waiting or
 * disabled, solid once begun.
 */
#include "world/activities/activity_part.h"

#include "engine/physics/collider.h"

namespace world {

void ActivityPart::Initialize() {
  m_col = GetComponent<Collider>();
  m_state = ActivityPartState::STATE_DISABLED;
}

void ActivityPart::SetToWaiting() {
  ColliderIsTrigger(true);
  m_state = ActivityPartState::STATE_WAITING;
}

void ActivityPart::Begin() {
  ColliderIsTrigger(false);
  m_state = ActivityPartState::STATE_ENABLED;
}

void ActivityPart::Disable() {
  ColliderIsTrigger(true);
  m_state = ActivityPartState::STATE_DISABLED;
}

void ActivityPart::ColliderIsTrigger(bool isTrigger) const {
  // Until Initialize has looked for the collider, m_col is empty and only the state changes.
  if (m_col) m_col->SetTrigger(isTrigger);
}

}  // namespace world
