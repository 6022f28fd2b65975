#pragma once

#include <string>
#include <vector>

#include "core/sound/sounds.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/layers.h"
#include "minigames/common.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace minigames {

class DragDropTarget;

/// A loose piece of a drag-and-drop batch. While its batch is played it pulses; a finger lifts it and slides it over
/// the ground at its own height, and when let go it flies in a quarter of a second to the nearest free target in reach,
/// or back to where it lay.
class DragDropPart final : public Component, public PressHandler, public ReleaseHandler {
 public:
  enum class DragDropPartState { STATE_DISABLED, STATE_ENABLED, STATE_PICKED, STATE_SNAPPING, STATE_COMPLETED };

  static constexpr int PICKED_UP_ORDER_IN_LAYER = 100;
  static constexpr const char* pickedSortingLayerName = "AboveChar";
  /// How long a snap takes.
  static constexpr float ANIM_DURATION = 0.25f;
  /// The waiting pulse, in radians per second.
  static constexpr float ANIM_SPEED = 5;
  static constexpr float EASY_MODE_ERR = 100;

  static void Describe(Fields<DragDropPart>& fields);

  /// Raised once it has settled on a target.
  Event<DragDropPart&> OnPartCompleted;
  /// Raised when it was let go with no free target in reach.
  Event<> OnPartIncorrect;

  /// Takes its present placement as its home, and leaves it switched off.
  void Initialize(bool easyMode);
  /// Ready to be picked up, and pulsing.
  void SetToWaiting();
  /// Home again, and switched off.
  void Reset();
  void Complete();
  void SetToPicked();
  void SetCurrentTarget(Ref<DragDropTarget> currentTarget) { m_target = std::move(currentTarget); }

  bool IsPartDisabled() const { return m_state == DragDropPartState::STATE_DISABLED; }
  bool IsPartEnabled() const { return m_state == DragDropPartState::STATE_ENABLED; }
  bool IsPartPicked() const { return m_state == DragDropPartState::STATE_PICKED; }
  bool IsPartReleased() const { return m_state == DragDropPartState::STATE_SNAPPING; }
  bool IsPartCompleted() const { return m_state == DragDropPartState::STATE_COMPLETED; }
  DragDropPartState State() const { return m_state; }
  /// The target chosen at the last release, if any.
  Ref<DragDropTarget> CurrentTarget() const { return m_target; }
  const std::vector<Ref<DragDropTarget>>& Targets() const { return targets; }
  float SnapRadius() const { return ERR; }
  Vec3 InitialPosition() const { return m_initialPosition; }

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;

  /// Where the line through `linePoint` along `lineVec` crosses the plane; false when it runs along the plane.
  static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                    Vec3 planePoint);
  static Vec3 SetVectorLength(Vec3 vector, float size);

 private:
  void Update() override;
  void FollowFinger();
  void Snap();
  void ChooseTarget();
  void RestoreSorting() const;

  std::vector<Ref<DragDropTarget>> targets;
  core::ActivitySounds partPickupSound = core::ActivitySounds::BuildingBridgeJunglePartPickup;
  float ERR = 5;

  DragDropPartState m_state = DragDropPartState::STATE_DISABLED;
  Ref<DragDropTarget> m_target;
  Ref<Collider> m_col;
  Ref<Sprite> m_sr;
  Vec3 m_initialPosition{0};
  Vec3 m_initialScale{1};
  Quat m_initialRotation{1, 0, 0, 0};
  Quat m_pickedUpRotation{1, 0, 0, 0};
  int m_initialSortingOrder = 0;
  std::string initialSortingLayerName;
  /// The finger that holds it.
  const Pointer* m_evData = nullptr;
  Vec3 m_targetPosition{0};
  Quat m_targetRotation{1, 0, 0, 0};
  Vec3 m_moveStartPosition{0};
  float m_timer = 0;
  LayerMask m_groundMask = LayerMask::Of({"Ground"});
};

}  // namespace minigames
