/*
 * Turns pointer presses into events on 3D colliders. A press outside the UI picks a listener by
 * casting a ray, and the release goes to that same listener, wherever the pointer is by then.
 */
#include "baselib/ui/collider_event_checker.h"

#include "baselib/ui/collider_event_trigger_listener.h"
#include "baselib/ui/input_tool.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace baselib {

void ColliderEventChecker::Update() {
  if (Input::WasPointerPressed() && !InputTool::CheckMouseOnUI()) Press();
  if (!Input::WasPointerReleased()) return;
  if (const auto listener = std::exchange(mListener, nullptr)) listener->OnUp.Raise(listener->Owner());
}

void ColliderEventChecker::Press() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const Hit& hit : Physics::CastRayAll(camera->ScreenToRay(Input::PointerPosition()))) {
    mListener = hit.object->GetComponent<ColliderEventTriggerListener>();
    if (!mListener) continue;
    mListener->OnClick.Raise(*hit.object);
    // OnClick's handlers have just run and may have left the reference empty.
    if (mListener) mListener->OnDown.Raise(*hit.object);
    return;
  }
}

}  // namespace baselib
