#pragma once

#include "engine/input/pointer.h"

/// A component takes pointer events by also deriving from some of these. An event starts at the graphic or collider
/// under the finger and climbs to the first object with an enabled handler of its kind; every such handler on that
/// object is called, and it goes no further, so an empty handler swallows it.
///
/// One touch gives, in this order: PointerEntered, Pressed, DragPossible; once it has moved past the drag threshold
/// DragBegan and Dragged; then Released, Clicked, DragEnded and PointerExited.
namespace engine {

/// Hears a finger come down.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void Pressed(const Pointer& pointer) = 0;
};

/// Hears the finger lift that pressed it, wherever that happens.
class ReleaseHandler {
 public:
  virtual ~ReleaseHandler() = default;
  virtual void Released(const Pointer& pointer) = 0;
};

/// Hears a press and a release that are both on it, unless another object was dragged in between.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void Clicked(const Pointer& pointer) = 0;
};

/// Follows a finger that came down on it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// At the press.
  virtual void DragPossible(const Pointer&) {}
  virtual void DragBegan(const Pointer&) {}
  /// In each frame in which the finger moved.
  virtual void Dragged(const Pointer& pointer) = 0;
  virtual void DragEnded(const Pointer&) {}
};

/// Hears a pointer come over it or any of its children, and leave. These two reach every ancestor that has a handler.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void PointerEntered(const Pointer&) {}
  virtual void PointerExited(const Pointer&) {}
};

/// Hears the mouse wheel turn over it.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void Scrolled(const Pointer& pointer) = 0;
};

}  // namespace engine
