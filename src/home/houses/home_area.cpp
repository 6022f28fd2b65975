/*
 * Turns trigger contacts of one area into enter and exit events that carry its type, and passes
 * them on to a gift if there is one.
 */
#include "home/houses/home_area.h"

#include "core/contacts/collider_events.h"
#include "home/gifts/one_time_gift.h"

namespace home {

void HomeArea::Describe(Fields<HomeArea>& fields) {
  fields.Required("type", &HomeArea::type);
  fields.Required("colliderEvents", &HomeArea::m_colliderEvents);
}

void HomeArea::Initialize(std::function<void(HomeType)> onAreaEnter) {
  OnAreaEnter.Clear();
  OnAreaEnter.Add(std::move(onAreaEnter));
  m_colliderEvents->RegisterTriggerEvent(core::TriggerEvent::TriggerEnter, this, &HomeArea::Entered);
  m_colliderEvents->RegisterTriggerEvent(core::TriggerEvent::TriggerExit, this, &HomeArea::Exited);
  m_oneTimeGift = GetComponentInChildren<OneTimeGift>();
  // Areas without a gift are allowed, hence the checks here and on each contact.
  if (m_oneTimeGift) m_oneTimeGift->Initialize(type);
}

void HomeArea::Destroyed() {
  if (m_colliderEvents) m_colliderEvents->ClearEvents();
}

void HomeArea::Entered() {
  // Listeners hear first, so the current area is already set when the gift reacts.
  OnAreaEnter.Raise(type);
  if (m_oneTimeGift) m_oneTimeGift->EnteredArea();
}

void HomeArea::Exited() {
  OnAreaExited.Raise(type);
  if (m_oneTimeGift) m_oneTimeGift->ExitedArea();
}

}  // namespace home
