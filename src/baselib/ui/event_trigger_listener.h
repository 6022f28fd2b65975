#pragma once

#include "baselib/events/pointer_event_hub.h"

namespace baselib::toolkit {

/// The UI toolkit's own listener, which an object can carry beside the base library's. Scenes call it
/// ToolkitEventTriggerListener.
class EventTriggerListener final : public PointerEventHub {
 public:
  /// Adds one when the object has none.
  static EventTriggerListener& Get(Object& go) { return go.GetOrAddComponent<EventTriggerListener>(); }
};

}  // namespace baselib::toolkit
