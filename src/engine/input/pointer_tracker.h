#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/input/touch.h"

namespace engine {

/// Turns what one finger does into pointer events. The pointer system has one for each finger.
class PointerTracker {
 public:
  const Pointer& GetPointer() const { return m_pointer; }

  /// One frame of its touch.
  void Follow(const Touch& touch);
  /// For a mouse whose button is up.
  void Hover(Vec2 pixel);
  void Scroll(Vec2 notches);

 private:
  void Press();
  void Drag();
  void Release(bool mayClick);
  void HoverOver(Ref<Object> object);

  Pointer m_pointer;
  Ref<Object> m_pressed;
  Ref<Object> m_clickable;
  Ref<Object> m_draggable;
  /// What it is over, then that object's ancestors.
  std::vector<Ref<Object>> m_hovered;
};

}  // namespace engine
