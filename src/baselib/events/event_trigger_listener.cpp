/*
 * Finds, adds or removes the pointer listener of an object, and swaps its press and release
 * subscribers.
 */
#include "baselib/events/event_trigger_listener.h"

#include "engine/ui/graphic.h"

namespace baselib {

EventTriggerListener& EventTriggerListener::Get(Object& go) { return go.GetOrAddComponent<EventTriggerListener>(); }

void EventTriggerListener::Remove(Object& go) {
  if (const Ref<EventTriggerListener> listener = go.GetComponent<EventTriggerListener>()) listener->Destroy();
}

void EventTriggerListener::Remove(Graphic& graphic) { Remove(graphic.Owner()); }

// Subscribers added elsewhere are dropped as well; OnClick and the hover and drag events keep
// theirs.
void EventTriggerListener::SetCommonClick(PointerEvent::Function onDown, PointerEvent::Function onUp) {
  OnDown.Clear();
  OnDown.Add(std::move(onDown));
  OnUp.Clear();
  OnUp.Add(std::move(onUp));
}

}  // namespace baselib
