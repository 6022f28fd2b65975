/*
 * Turns the engine's contact callbacks into argumentless events. Each callback goes through a
 * relay that checks the pause for its kind of contact, then the shared pause and disabled flags,
 * then the type filters that registrations have gathered, and raises the event only if all agree.
 */
#include "core/contacts/collider_events.h"

#include "core/foundation/i_creature.h"
#include "engine/physics/collider.h"

namespace core {

void ColliderEvents::Describe(Fields<ColliderEvents>& fields) {
  fields.Optional("collider", &ColliderEvents::m_collider);
  fields.Optional("onlyCharacter", &ColliderEvents::m_onlyCharacter);
}

void ColliderEvents::Created() {
  if (!m_collider) m_collider = GetComponent<Collider>();
  m_isDisabled = !m_collider;
  if (m_isDisabled) Log::Info("Missing collider... ColliderEvents is disabled.");
}

// Only the handlers go; filters gathered by earlier registrations and the pauses stay in force.
void ColliderEvents::ClearEvents() {
  for (Event<>* event : {&OnCollEnter, &OnCollExit, &OnTrigEnter, &OnTrigStay, &OnTrigExit}) event->Clear();
}

// Filters compare as function pointers, so naming the same type twice keeps one entry.
void ColliderEvents::AddOnce(std::vector<Filter>& filters, Filter filter) {
  if (std::find(filters.begin(), filters.end(), filter) == filters.end()) filters.push_back(filter);
}

Event<>& ColliderEvents::EventFor(CollisionEvent event) {
  return event == CollisionEvent::CollisionEnter ? OnCollEnter : OnCollExit;
}

Event<>& ColliderEvents::EventFor(TriggerEvent event) {
  if (event == TriggerEvent::TriggerEnter) return OnTrigEnter;
  return event == TriggerEvent::TriggerStay ? OnTrigStay : OnTrigExit;
}

bool ColliderEvents::Admits(const Collider& other, const std::vector<Filter>& filters) const {
  if (m_isPaused || m_isDisabled) return false;
  // No filters admit everything; otherwise one match is enough.
  return filters.empty() ||
         std::any_of(filters.begin(), filters.end(), [&](Filter passes) { return passes(other.Owner()); });
}

void ColliderEvents::RelayTrigger(const Event<>& event, const Collider& other) const {
  // The character condition comes on top of the filters: with both set, the other object must
  // satisfy both.
  if (m_isTriggersPaused || (m_onlyCharacter && !Carries<ICreature>(other.Owner()))) return;
  if (Admits(other, m_registeredTriggerTypes)) event.Raise();
}

void ColliderEvents::RelayCollision(const Event<>& event, const Collider& other) const {
  if (!m_isCollisionsPaused && Admits(other, m_registeredCollisionTypes)) event.Raise();
}

}  // namespace core
