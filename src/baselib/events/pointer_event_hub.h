#pragma once

#include "baselib/common.h"
#include "engine/input/pointer_handlers.h"

namespace baselib {

/// Turns every pointer event of its object into one that other code can subscribe to. Since it handles them all, it
/// also takes drags away from a scroll view above it.
class PointerEventHub : public Component,
                        public ClickHandler,
                        public PressHandler,
                        public ReleaseHandler,
                        public HoverHandler,
                        public DragHandler {
 public:
  /// With the hub's object.
  using PointerEvent = Event<Object&, const Pointer&>;
  /// What each of its events calls: the hub's object and the pointer's data.
  using VoidDelegate1 = PointerEvent::Function;

  static void Describe(Fields<PointerEventHub>& fields) {
    fields.Optional("OnClickEvent", &PointerEventHub::OnClickEvent);
  }

  PointerEvent OnClick;
  PointerEvent OnDown;
  PointerEvent OnEnter;
  PointerEvent OnExit;
  PointerEvent OnUp;
  PointerEvent OnDragging;
  PointerEvent OnBeginDragging;
  PointerEvent OnEndDragging;
  PointerEvent OnInitializePotentialDragging;
  /// Just after OnClick.
  Event<> OnClickEvent;

  void Clicked(const Pointer& pointer) override {
    OnClick.Raise(Owner(), pointer);
    OnClickEvent.Raise();
  }
  void Pressed(const Pointer& pointer) override { OnDown.Raise(Owner(), pointer); }
  void Released(const Pointer& pointer) override { OnUp.Raise(Owner(), pointer); }
  void PointerEntered(const Pointer& pointer) override { OnEnter.Raise(Owner(), pointer); }
  void PointerExited(const Pointer& pointer) override { OnExit.Raise(Owner(), pointer); }
  void DragPossible(const Pointer& pointer) override { OnInitializePotentialDragging.Raise(Owner(), pointer); }
  void DragBegan(const Pointer& pointer) override { OnBeginDragging.Raise(Owner(), pointer); }
  void Dragged(const Pointer& pointer) override { OnDragging.Raise(Owner(), pointer); }
  void DragEnded(const Pointer& pointer) override { OnEndDragging.Raise(Owner(), pointer); }
};

}  // namespace baselib
