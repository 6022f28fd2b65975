#pragma once

#include "baselib/common.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {
class Canvas;
}

namespace baselib {

/// A piece of UI, anchored to the middle of its parent, that can be dragged and then sticks to the nearest edge.
/// Kept as part of the game's named set, though no scene places it.
class FloatingGraphic final : public UiElement, public DragHandler {
 public:
  static void Describe(Fields<FloatingGraphic>& fields);

  Event<UiRect&> OnAdhereLeft;
  Event<UiRect&> OnAdhereRight;
  Event<UiRect&> OnAdhereUp;
  Event<UiRect&> OnAdhereDown;
  Event<const Pointer&> OnPotentialDrag;
  /// Added to its resting coordinate at the left, top, right and bottom edge.
  Vec4 offset{0};

  void DragPossible(const Pointer& pointer) override { OnPotentialDrag.Raise(pointer); }
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer&) override { Snap(); }

 private:
  struct Edge {
    Vec2 target;
    Event<UiRect&>* event;
  };

  void Started() override;
  void Snap();
  Routine Adhere(Edge edge);

  Ref<Canvas> m_canvas;
};

}  // namespace baselib
