/*
 * Turns a press into a point at height 0 and refreshes it every frame while the pointer stays over
 * walkable ground.
 */
#include "tutorial/tutorial_ground.h"

namespace tutorial {

void TutorialGround::Pressed(const Pointer& pointer) {
  if (!m_isWalkable) return;
  // The address is kept, not a copy, so Update reads the pointer's current hit until the release
  // or RemoveTap.
  m_evData = &pointer;
  TakePoint(pointer.hit);
  OnGroundTapDown.Raise(m_worldPos);
}

void TutorialGround::Update() {
  if (m_isWalkable && m_evData && m_evData->hit && m_evData->hit.object->GetComponent<TutorialGround>()) {
    TakePoint(m_evData->hit);
  }
}

void TutorialGround::Released(const Pointer& pointer) {
  if (!m_isWalkable) return;
  TakePoint(pointer.hit);
  m_evData = nullptr;
  OnGroundTapUp.Raise(m_worldPos);
}

// Off everything, a finger keeps the last point that it had.
void TutorialGround::TakePoint(const PointerHit& hit) {
  if (hit) m_worldPos = {hit.worldPoint.x, 0, hit.worldPoint.z};
}

}  // namespace tutorial
