/*
 * Moves a rectangle with the pointer and, at the start and after a drag, sends it to an edge of
 * its parent. Snap picks the edge, and Adhere goes there a frame later and raises that edge's
 * event.
 */
#include "baselib/ui/floating_graphic.h"

#include "engine/ui/canvas.h"

namespace baselib {

void FloatingGraphic::Describe(Fields<FloatingGraphic>& fields) { fields.Optional("offset", &FloatingGraphic::offset); }

void FloatingGraphic::Dragged(const Pointer& pointer) {
  // The canvas scale turns the pointer's delta into canvas units: at scale 2, a delta of 10 moves
  // it by 5.
  if (m_canvas) GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + pointer.delta / m_canvas->ScaleFactor());
}

void FloatingGraphic::Started() {
  m_canvas = GetComponentInParents<Canvas>();
  Snap();
}

void FloatingGraphic::Snap() {
  const Ref<UiRect> parent = GetRect().ParentRect();
  if (!parent) return;
  const Vec2 half = parent->Size() * 0.5f;
  const Vec2 at = GetRect().AnchoredPosition();
  const Edge side =
      at.x <= 0 ? Edge{{offset.x - half.x, at.y}, &OnAdhereLeft} : Edge{{half.x + offset.z, at.y}, &OnAdhereRight};
  const Edge end =
      at.y <= 0 ? Edge{{at.x, offset.w - half.y}, &OnAdhereDown} : Edge{{at.x, half.y + offset.y}, &OnAdhereUp};
  // In a parent of 400 by 200 with no offset, (150, 20) is 50 from the right and 80 from the top,
  // so it goes right. A tie goes to the side.
  StartRoutine(Adhere(glm::distance(side.target, at) <= glm::distance(end.target, at) ? side : end));
}

Routine FloatingGraphic::Adhere(Edge edge) {
  co_await NextFrame();
  GetRect().SetAnchoredPosition(edge.target);
  edge.event->Raise(GetRect());
}

}  // namespace baselib
