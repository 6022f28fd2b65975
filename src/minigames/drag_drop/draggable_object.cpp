/*
 * Runs a dragged piece as a small state machine: a press starts Dragging, lifting the finger
 * starts Snapping, and arrival ends in Idle or Locked. The goal of the slide is chosen at the
 * moment of release, and reaching the placeholder raises the event. The movement hold is taken on
 * the press and given back on release.
 */
#include "minigames/drag_drop/draggable_object.h"

#include "core/input/input_manager.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace minigames {
namespace {

using enum DraggableObject::DraggableState;
using core::InputManager;

/// How near a sliding piece must come to its goal to stop there.
constexpr float SNAP_DONE = 0.01f;

}  // namespace

void DraggableObject::Describe(Fields<DraggableObject>& fields) {
  fields.Optional("sequenceNumber", &DraggableObject::sequenceNumber);
  fields.Optional("minDistanceFromPlaceholder", &DraggableObject::minDistanceFromPlaceholder);
  fields.Optional("currentSprite", &DraggableObject::currentSprite);
  fields.Optional("t_placeholder", &DraggableObject::t_placeholder);
  fields.Optional("triggerAfterPlacing", &DraggableObject::triggerAfterPlacing);
  fields.Optional("lockAfterPlacing", &DraggableObject::lockAfterPlacing);
  fields.Optional("snapTime", &DraggableObject::snapTime);
}

void DraggableObject::Enabled() {
  // Home, height and placeholder alpha are recorded on the first enabling only; later the piece
  // may lie elsewhere and the placeholder may be transparent.
  if (std::exchange(m_wasEnabled, true)) return;
  state = Idle;
  initPos = Owner().Position();
  defaultYAxis = initPos.y;
  if (t_placeholder) {
    if (const auto sprite = t_placeholder->GetComponent<Sprite>()) defaultPlaceHolderAlpha = sprite->color.a;
  }
  if (sequenceNumber > 1) SetObjectInactive();
}

void DraggableObject::Update() {
  if (sequenceNumber <= 1 && !isActive) SetObjectActive();
  // Tested before Dragging, so a piece let go in this update starts to slide in the next one.
  if (state == Snapping) SnapToTarget();
  if (state == Dragging) FollowMouse();
}

void DraggableObject::Pressed(const Pointer&) {
  if (state == Locked) return;
  m_hold.Take();
  state = Dragging;
  // A piece caught in mid-slide gets a full slide time again when it is next let go.
  currentLerpTime = 0;
}

void DraggableObject::SetObjectActive() {
  isActive = true;
  if (t_placeholder) targetPos = t_placeholder->Position();
  SetPlaceholderAlpha(defaultPlaceHolderAlpha);
}

void DraggableObject::SetObjectInactive() {
  isActive = false;
  targetPos = initPos;
  SetPlaceholderAlpha(0);
}

void DraggableObject::FollowMouse() {
  Vec3 point = Owner().Position();
  if (const auto input = InputManager::Instance()) point = input->GetInputPositionOnGroundLayer(false);
  // The piece keeps the height it started at, whatever the ground does beneath the finger.
  point.y = defaultYAxis;
  Owner().SetPosition(point);
  if (Input::IsPointerHeld()) return;
  m_hold.Release();
  state = Snapping;
  // An inactive piece still has its home as the target, set by SetObjectInactive.
  if (!isActive) return;
  // Height counts towards the distance: with a reach of 1, a placeholder 0.8 aside and 0.8 higher
  // is about 1.13 away and out of reach.
  const bool isNear = t_placeholder && glm::distance(point, t_placeholder->Position()) <= minDistanceFromPlaceholder;
  targetPos = isNear ? t_placeholder->Position() : initPos;
}

void DraggableObject::SnapToTarget() {
  currentLerpTime = std::min(currentLerpTime + Time::Delta(), snapTime);
  const float fraction = snapTime > 0 ? currentLerpTime / snapTime : 1;
  // The fraction applies to what is left of the way, so the piece closes in faster than evenly.
  // With 0.5 seconds and steps of 0.1, a gap of 1 shrinks to 0.8, 0.48, 0.192, 0.038 and then 0.
  Owner().SetPosition(Lerp(Owner().Position(), targetPos, fraction));
  if (glm::distance(Owner().Position(), targetPos) > SNAP_DONE) return;
  state = Idle;
  Owner().SetPosition(targetPos);
  // Called after the state became Idle, so that the lock it may set is not overwritten.
  CheckCompletition();
}

void DraggableObject::CheckCompletition() {
  // Exact comparison works because the target was copied from the placeholder; a piece that slid
  // home, or whose placeholder has moved since, does not count as placed.
  if (!t_placeholder || targetPos != t_placeholder->Position()) return;
  triggerAfterPlacing.Raise();
  if (lockAfterPlacing) state = Locked;
}

void DraggableObject::SetPlaceholderAlpha(float alpha) const {
  if (!t_placeholder) return;
  if (const auto sprite = t_placeholder->GetComponent<Sprite>()) sprite->color.a = alpha;
}

}  // namespace minigames
