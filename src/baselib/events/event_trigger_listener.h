#pragma once

#include "baselib/events/pointer_event_hub.h"

namespace engine {
class Graphic;
}

namespace baselib {

/// The pointer events of any object, on demand: `EventTriggerListener::Get(icon).OnClick.Add(this, &Page::Open)`.
class EventTriggerListener final : public PointerEventHub {
 public:
  /// Adds one when the object has none.
  static EventTriggerListener& Get(Object& go);
  static void Remove(Object& go);
  static void Remove(Graphic& graphic);

  /// Replaces all subscribers of OnDown and OnUp.
  void SetCommonClick(PointerEvent::Function onDown, PointerEvent::Function onUp);
};

}  // namespace baselib
