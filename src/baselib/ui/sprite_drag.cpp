/*
 * Lets one finger pick up a target, drag it and drop it on 2D colliders. Update goes from TryPress
 * through TryBeginDrag and FollowFinger to Release, with m_isDown and m_isDragging as the state.
 * m_cache holds the pose from the beginning of the drag, which BackPosition returns to at once or
 * by a tween, unless its effect destroys the target. While such a tween runs, SetBusy keeps the
 * component disabled.
 */
#include "baselib/ui/sprite_drag.h"

#include "baselib/ui/input_tool.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace baselib {
namespace {

/// The share of the way to the finger that the sprite covers in a frame, which grows until it keeps up.
constexpr float FIRST_DAMP = 0.3f;
constexpr float DAMP_GROWTH = 0.01f;
constexpr float SCALE_TIME = 0.25f;
constexpr float TILT_TIME = 0.4f;
constexpr float UNTILT_TIME = 0.25f;
constexpr float TRIGGER_DEPTH = 100;

}  // namespace

void SpriteDrag::Describe(Fields<SpriteDrag>& fields) {
  fields.Optional("dragTarget", &SpriteDrag::dragTarget);
  fields.Optional("rayCastCamera", &SpriteDrag::rayCastCamera);
  fields.Optional("dragRayCastMask", &SpriteDrag::dragRayCastMask);
  fields.Optional("dropRayCastMask", &SpriteDrag::dropRayCastMask);
  fields.Optional("dragCheckCanvas", &SpriteDrag::dragCheckCanvas);
  fields.Optional("dragIgnoreTop", &SpriteDrag::dragIgnoreTop);
  fields.Optional("dropIgnoreBottom", &SpriteDrag::dropIgnoreBottom);
  fields.Optional("isDragOriginPoint", &SpriteDrag::isDragOriginPoint);
  fields.Optional("dragOffset", &SpriteDrag::dragOffset);
  fields.Optional("dragOffsetZ", &SpriteDrag::dragOffsetZ);
  fields.Optional("dragChangeScale", &SpriteDrag::dragChangeScale);
  fields.Optional("dragChangeRotate", &SpriteDrag::dragChangeRotate);
  fields.Optional("dragSortLayerName", &SpriteDrag::dragSortLayerName);
  fields.Optional("dragChangeOrder", &SpriteDrag::dragChangeOrder);
  fields.Optional("triggerPos", &SpriteDrag::triggerPos);
  fields.Optional("triggerType", &SpriteDrag::triggerType);
  fields.Optional("triggerRadius", &SpriteDrag::triggerRadius);
  fields.Optional("triggerRange", &SpriteDrag::triggerRange);
  fields.Optional("sendHoverEvent", &SpriteDrag::sendHoverEvent);
  fields.Optional("onHoverMethodName", &SpriteDrag::onHoverMethodName);
  fields.Optional("onHoverOutMethodName", &SpriteDrag::onHoverOutMethodName);
  fields.Optional("onDropMethodName", &SpriteDrag::onDropMethodName);
  fields.Optional("releaseAutoBack", &SpriteDrag::releaseAutoBack);
  fields.Optional("backEffect", &SpriteDrag::backEffect);
  fields.Optional("backDuring", &SpriteDrag::backDuring);
  fields.Optional("tweenEase", &SpriteDrag::tweenEase);
  fields.Action("BackPosition", &SpriteDrag::BackPosition);
}

void SpriteDrag::SetCanDrag(bool canDrag) {
  m_canDrag = canDrag;
  if (!canDrag) LetGo();
}

// This and the next two go back to the pose found in Started, not to the one from before the last
// drag.
void SpriteDrag::SetDefaultPosition() {
  if (dragTarget) dragTarget->SetPosition(m_default.position);
}

void SpriteDrag::SetDefaultRotation() {
  if (dragTarget) dragTarget->SetLocalEuler(m_default.rotation);
}

void SpriteDrag::SetDefaultScale() {
  if (dragTarget) dragTarget->SetLocalScale(m_default.scale);
}

void SpriteDrag::Started() {
  if (!dragTarget) dragTarget = Owner();
  // Has to follow the line above, whose default it falls back on.
  if (!triggerPos) triggerPos = dragTarget;
  if (!rayCastCamera) rayCastCamera = Camera::Main();
  m_default = m_cache = CurrentPose();
  if (const Ref<Sprite> sprite = dragTarget->GetComponentInChildren<Sprite>()) m_sortLayerName = sprite->sortingLayer;
  // Without a layer of its own, a drag leaves the sprites on the layer of the first one found.
  if (!dragSortLayerName) dragSortLayerName = m_sortLayerName;
}

void SpriteDrag::Update() {
  // A second finger pauses a drag but does not end it.
  if (Input::TouchCount() > 1 || !dragTarget || !rayCastCamera) return;
  if (Input::WasPointerPressed()) {
    TryPress();
  } else if (m_isDown && Input::IsPointerHeld()) {
    // A refused drag is tried again in each frame that the finger is held. One that begins follows
    // the finger in the same frame.
    if (!m_isDragging) TryBeginDrag();
    if (m_isDragging) FollowFinger();
  } else if (m_isDown) {
    // Not only in the frame of the release, which passes unseen while a second finger is down.
    Release();
  }
}

void SpriteDrag::ApplicationFocused(bool isFocused) {
  // The release may go unseen while the app is in the background, so the drag ends here.
  if (!isFocused && m_canDrag && m_isDragging) Release();
}

void SpriteDrag::TryPress() {
  // A claim through isOnUI blocks the press even when dragCheckCanvas is off.
  if (m_isDown || InputTool::isOnUI || (dragCheckCanvas && InputTool::CheckMouseOnUI())) return;
  for (const Ref<Collider2D>& hit : Physics2D::OverlapPoint(FingerPoint(), {dragRayCastMask})) {
    if (&hit->Owner() == &Owner()) {
      m_isDown = true;
      m_downTime = Time::RealNow();
      m_mousePressPosition = Input::PointerPosition();
    }
    // Normally only the first collider found is looked at, so anything else there blocks the
    // press. With dragIgnoreTop the search goes on to the ones after it.
    if (m_isDown || dragIgnoreTop) return;
  }
}

void SpriteDrag::TryBeginDrag() {
  if (DragValidCheckEvent && !DragValidCheckEvent()) {
    m_canDrag = false;
    return;
  }
  OnPrevBeginDragAction.Raise(*this);
  m_dragMoveDamp = FIRST_DAMP;
  m_isDragging = m_canDrag = true;
  Tween::Cancel(dragTarget);
  // Taken before the scale, tilt and depth of the drag are applied, so that the way back leads to
  // the pose without them.
  m_cache = CurrentPose();
  if (dragChangeScale != 1) Tween::Scale(dragTarget, m_cache.scale * dragChangeScale, SCALE_TIME);
  if (dragChangeRotate != 0) Tween::Rotate(dragTarget, m_cache.rotation + FORWARD * dragChangeRotate, TILT_TIME);
  dragTarget->Move(FORWARD * dragOffsetZ);
  SortSprites(dragSortLayerName.value_or(m_sortLayerName), dragChangeOrder);
  // Measured after the move in depth, because FingerPoint works at the target's depth. It keeps
  // the target from jumping to the finger.
  m_dragOffset = dragTarget->Position() - FingerPoint();
  OnBeginDragAction.Raise(*this);
}

void SpriteDrag::FollowFinger() {
  // From 0.3, with 0.01 more each frame, the target keeps up fully after about 70 frames.
  if (m_dragMoveDamp < 1) m_dragMoveDamp += DAMP_GROWTH;
  const Vec3 goal = FingerPoint() + (isDragOriginPoint ? Vec3(dragOffset, 0) : m_dragOffset);
  dragTarget->SetPosition(Lerp(dragTarget->Position(), goal, m_dragMoveDamp));
  // The hover-out message is sent in every dragging frame that finds nothing, not just on leaving
  // a collider.
  if (sendHoverEvent && !TellTriggerArea(onHoverMethodName)) Owner().SendMessage(onHoverOutMethodName);
  OnDragAction.Raise(*this);
}

void SpriteDrag::Release() {
  m_isDown = false;
  // A press that never became a drag ends here, without events.
  if (!std::exchange(m_isDragging, false) || !dragTarget) return;
  // The tweens of the pick-up may still be running and would work against the ones below.
  Tween::Cancel(dragTarget);
  if (dragChangeScale != 1) Tween::Scale(dragTarget, m_cache.scale, SCALE_TIME);
  if (dragChangeRotate != 0) Tween::Rotate(dragTarget, m_cache.rotation, UNTILT_TIME);
  if (releaseAutoBack) {
    BackPosition();
  } else {
    // Takes back just the shift in depth, as the target stays where it was dropped. BackPosition
    // needs no such step, since it works from the cached pose.
    dragTarget->Move(-FORWARD * dragOffsetZ);
    RestoreSprites();
  }
  if (sendHoverEvent) TellTriggerArea(onDropMethodName);
  OnEndDragAction.Raise(*this);
}

SpriteDrag::Pose SpriteDrag::CurrentPose() const {
  return {dragTarget->Position(), dragTarget->LocalScale(), dragTarget->LocalEuler()};
}

Vec3 SpriteDrag::FingerPoint() const {
  // A screen point needs a depth to become a world point. The target's own depth puts the finger
  // in the target's plane.
  const float depth = rayCastCamera->WorldToScreen(dragTarget->Position()).z;
  return rayCastCamera->ScreenToWorld(Vec3(Input::PointerPosition(), depth));
}

std::vector<Ref<Collider2D>> SpriteDrag::CollidersInTrigger() const {
  if (!triggerPos) return {};
  const QueryFilter2D filter{dropRayCastMask, -TRIGGER_DEPTH, TRIGGER_DEPTH};
  const Vec3 center = triggerPos->Position();
  if (triggerType == TriggerType::Point) return Physics2D::OverlapPoint(center, filter);
  if (triggerType == TriggerType::Circle) return Physics2D::OverlapCircle(center, triggerRadius, filter);
  // The area spans two opposite corners, so triggerRange holds half its size: without rotation,
  // (1, 0.5) covers 2 by 1.
  const Vec3 toCorner = triggerPos->Rotation() * Vec3(-triggerRange.x, triggerRange.y, 0);
  return Physics2D::OverlapArea(center + toCorner, center - toCorner, filter);
}

// Sends the message both ways: the colliders found get this object, and this object then gets the
// whole list. False means that nothing was found and nothing sent.
bool SpriteDrag::TellTriggerArea(const std::string& message) {
  const std::vector<Ref<Collider2D>> found = CollidersInTrigger();
  if (found.empty()) return false;
  for (const Ref<Collider2D>& collider : found) {
    // The handlers of earlier messages may have removed a collider that is still in the list.
    if (collider && &collider->Owner() != &Owner()) collider->Owner().SendValue(message, Ref(Owner()));
    if (dropIgnoreBottom) break;
  }
  Owner().SendValue(message, found);
  return true;
}

void SpriteDrag::SortSprites(SortingLayer layer, int orderChange) const {
  for (const Ref<Sprite>& sprite : dragTarget->GetComponentsInChildren<Sprite>()) {
    sprite->sortingLayer = layer;
    // A relative change keeps the sprites' order among themselves: with a change of 100, 1 and 2
    // become 101 and 102.
    sprite->sortingOrder += orderChange;
  }
}

void SpriteDrag::BackPosition() {
  OnTweenStartAction.Raise(*this);
  // Tested after the event, whose handlers may have destroyed the target.
  if (!dragTarget) return;
  switch (backEffect) {
    case DragBackEffect::None:
    case DragBackEffect::Immediately:
      RestoreSprites();
      dragTarget->SetPosition(m_cache.position);
      dragTarget->SetLocalEuler(m_cache.rotation);
      dragTarget->SetLocalScale(m_cache.scale);
      return;
    case DragBackEffect::TweenPosition:
      return TweenPositionBack();
    case DragBackEffect::TweenScale:
      return TweenScaleBack();
    case DragBackEffect::ScaleDestroy:
      // Stays busy for good, as FinishVanishing destroys the target instead of freeing it for
      // another drag.
      SetBusy(true);
      Tween::Scale(dragTarget, 0, backDuring).Then(this, &SpriteDrag::FinishVanishing);
      return;
    case DragBackEffect::FadeOutDestroy:
      SetBusy(true);
      Tween::Fade(dragTarget->GetOrAddComponent<CanvasGroup>(), 0, backDuring).Then(this, &SpriteDrag::FinishVanishing);
      return;
    case DragBackEffect::Destroy:
      return dragTarget->Destroy();
  }
}

void SpriteDrag::SetBusy(bool isBusy) {
  SetEnabled(!isBusy);
  m_canDrag = !isBusy;
}

void SpriteDrag::TweenPositionBack() {
  SetBusy(true);
  Tween::Rotate(dragTarget, m_cache.rotation, backDuring).Ease(tweenEase);
  Tween::Scale(dragTarget, m_cache.scale, backDuring).Ease(tweenEase);
  // The target travels at its present depth and takes the cached one on arrival.
  const Vec3 home(Vec2(m_cache.position), dragTarget->Position().z);
  // The three tweens last equally long, so the end of this one stands for all of them.
  Tween::Move(dragTarget, home, backDuring).Ease(tweenEase).Then(this, [this] {
    dragTarget->SetPosition(m_cache.position);
    RestoreSprites();
    FinishReturn();
  });
}

void SpriteDrag::TweenScaleBack() {
  SetBusy(true);
  RestoreSprites();
  dragTarget->SetPosition(m_cache.position);
  // The target is put in its old place at no size and grows back there, so no travel is seen.
  dragTarget->SetLocalScale(0);
  dragTarget->SetLocalEuler(m_cache.rotation);
  Tween::Scale(dragTarget, m_cache.scale, backDuring).Ease(tweenEase).Then(this, &SpriteDrag::FinishReturn);
}

void SpriteDrag::FinishReturn() {
  // Comes before the event, so that handlers find the component ready for another drag.
  SetBusy(false);
  OnTweenBackAction.Raise(*this);
}

void SpriteDrag::FinishVanishing() {
  dragTarget->Destroy();
  OnTweenBackAction.Raise(*this);
}

}  // namespace baselib
