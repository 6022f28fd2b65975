#pragma once

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "minigames/common.h"

namespace minigames {

/// A single piece in a scene that a finger drags over the ground to its placeholder, where it stays when let go near
/// enough; elsewhere it slides back. Pieces numbered above 1 stay inactive: they only ever slide home.
/// Kept as part of the game's named set, though no scene places it.
class DraggableObject final : public Component, public PressHandler {
 public:
  enum class DraggableState { Idle, Dragging, Snapping, Locked };

  static void Describe(Fields<DraggableObject>& fields);

  int sequenceNumber = 1;
  float minDistanceFromPlaceholder = 1;
  Picture currentSprite;
  /// Where the piece belongs; its sprite shows the place.
  Ref<Object> t_placeholder;
  Event<> triggerAfterPlacing;
  bool lockAfterPlacing = false;
  float snapTime = 0.5f;

  DraggableState State() const { return state; }
  bool IsActive() const { return isActive; }
  Vec3 TargetPosition() const { return targetPos; }

  void Pressed(const Pointer& pointer) override;

 private:
  void Enabled() override;
  void Update() override;
  void SetObjectActive();
  void SetObjectInactive();
  void FollowMouse();
  void SnapToTarget();
  void CheckCompletition();
  void SetPlaceholderAlpha(float alpha) const;

  DraggableState state = DraggableState::Idle;
  float currentLerpTime = 0;
  float defaultYAxis = 0;
  float defaultPlaceHolderAlpha = 1;
  Vec3 targetPos{0};
  Vec3 initPos{0};
  bool isActive = false;
  bool m_wasEnabled = false;
  /// While it is dragged.
  core::MovementHold m_hold;
};

}  // namespace minigames
