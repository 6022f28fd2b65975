/*
 * Reports the point of a press at once, then the held finger's current point while it hits the
 * ground layer.
 */
#include "core/input/ground.h"

namespace core {

void Ground::Pressed(const Pointer& pointer) {
  Report(pointer.pressHit.worldPoint);
  m_finger = &pointer;
}

void Ground::Update() {
  if (m_finger && m_finger->hit && m_finger->hit.object->GetLayer() == m_currentLayer) Report(m_finger->hit.worldPoint);
}

void Ground::Report(Vec3 point) {
  m_lastTouchPos = point;
  OnGroundClicked.Raise(point);
}

}  // namespace core
