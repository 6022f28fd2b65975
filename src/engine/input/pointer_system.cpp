#include "engine/input/pointer_system.h"

#include <deque>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_tracker.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

std::vector<PointerSystem::Raycaster>& Raycasters() {
  static std::vector<PointerSystem::Raycaster> raycasters;
  return raycasters;
}

PointerTracker& MouseTracker() {
  static PointerTracker tracker;
  return tracker;
}

PointerTracker& TrackerOf(const Touch& touch) {
  if (touch.finger == Touch::MOUSE) return MouseTracker();
  // Handlers keep the addresses of pointers, so trackers are used again but never moved or freed.
  static std::deque<PointerTracker> trackers;
  for (PointerTracker& tracker : trackers) {
    const Pointer& pointer = tracker.GetPointer();
    const bool isNew = touch.stage == Touch::Stage::Began;
    if (isNew ? !pointer.isHeld : pointer.isHeld && pointer.finger == touch.finger) return tracker;
  }
  return trackers.emplace_back();
}

bool IsInFront(const PointerHit& hit, const PointerHit& other) {
  return hit.isUi != other.isUi ? hit.isUi : hit.distance < other.distance;
}

}  // namespace

void PointerSystem::AddRaycaster(Raycaster raycaster) { Raycasters().push_back(std::move(raycaster)); }

PointerHit PointerSystem::HitAt(Vec2 pixel) {
  const Ref<Object> modal = Input::Modal();
  PointerHit best;
  for (const Raycaster& raycaster : Raycasters()) {
    const PointerHit hit = raycaster(pixel);
    if (!hit || (modal && !hit.object->IsWithin(*modal))) continue;
    if (!best || IsInFront(hit, best)) best = hit;
  }
  return best;
}

void PointerSystem::Dispatch() {
  const std::span<const Touch> touches = Input::AllTouches();
  for (const Touch& touch : touches) TrackerOf(touch).Follow(touch);

  const Vec2* mouse = Input::StirredMouse();
  if (!mouse) return;
  if (std::ranges::count(touches, Touch::MOUSE, &Touch::finger) == 0) MouseTracker().Hover(*mouse);
  if (Input::RawWheel() != Vec2(0)) MouseTracker().Scroll(Input::RawWheel());
}

}  // namespace engine
