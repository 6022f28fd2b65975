#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "core/camera/zoom_factors.h"
#include "core/foundation/singleton.h"
#include "core/input/movement_hold.h"

namespace engine {
class Camera;
}

namespace core {

enum class CameraFollowState { Locked, Following_Character, Focusing_Target };

/// Follows the creature, and on request looks at something else for a while. Until its first focus has ended it does
/// not move by itself, so scenes make it the creature's child. A focus time of ENDLESS never runs out.
class CameraController final : public Singleton<CameraController> {
 public:
  /// Ahead of the creature, whose start may already move or focus it.
  static constexpr int ORDER = -90;
  static void Describe(Fields<CameraController>& fields);

  /// Raised with the main camera as a controller is switched on; the presentation points its HUD at it.
  static inline Event<Ref<Camera>> OnMainCameraEnabled;

  /// What a form leaves out stays as the last focus had it.
  void FocusOnTarget(Ref<Object> target, bool lockMovement = false);
  void FocusOnTarget(Ref<Object> target, float timeToFocus, ZoomFactors zoomFactor, bool lockMovement);
  void FocusOnTarget(Ref<Object> target, bool releaseOnClick, float timeToFocus, ZoomFactors zoomFactor,
                     bool lockMovement);
  /// The zoom is a share of the ordinary field of view.
  void FocusOnTarget(Ref<Object> target, bool releaseOnClick, float timeToFocus, float zoom, bool lockMovement);
  /// Visits them in turn, the first for twice as long. There must be at least one.
  void FocusOnTargets(const std::vector<Ref<Object>>& targets, float timeToFocusOnEachTarget, bool releaseOnClick,
                      ZoomFactors zoomFactor, bool lockMovement);
  template <std::derived_from<Component> T, class... Rest>
  void FocusOnTargets(const std::vector<Ref<T>>& targets, Rest... rest) {
    std::vector<Ref<Object>> objects;
    for (const Ref<T>& target : targets) objects.emplace_back(target->Owner());
    FocusOnTargets(objects, rest...);
  }
  /// The zoom for a focus on the target that also shows the box whole across. Close-ups are laid out across a 16:9
  /// screen, so only on a narrower one does it widen the view, and never past what 16:9 shows across.
  float ZoomKeepingInSight(const Object& target, float zoom, const Bounds& box) const;
  /// A cut, with no glide.
  void FocusInstantly(Ref<Object> target, float fovMultiplier);

  /// Goes on to the next queued target, or else back to the creature, which it frees once the camera has settled,
  /// unless a new focus has begun by then: that focus's own ending frees it.
  void TryStopFocusing(bool unlockMovement);
  /// Only if it is looking at that target.
  void TryStopFocusing(Ref<Object> target, bool unlockMovement);
  void ResetFocusValues();
  /// Lets go of its target and its parent, and stays where it was heading.
  void LockCamera();
  /// Whether the creature stands still.
  void SetCameraState(bool idle) { m_isIdle = idle; }
  /// Keeps what it follows above a bar that covers this many pixels at the bottom of the screen; 0 for no bar. It also
  /// stands back far enough for these points on the ground to show above the bar, as long as what it follows stays
  /// well in view.
  void KeepClearBelow(float pixels, std::vector<Vec3> alsoClear = {}) {
    m_clearBelow = pixels;
    m_alsoClear = std::move(alsoClear);
  }
  /// While it follows, it stands back far enough for this circle on the ground round the object to show whole above
  /// the bottom of the screen, as long as what it follows stays well in view: the ring of a task that the creature
  /// walks towards from beyond it. Again for the same object replaces its radius.
  void KeepInSight(Ref<Object> centre, float radius);
  void StopKeepingInSight(Ref<Object> centre);

  bool IsFocusingOnTarget() const { return m_currentState == CameraFollowState::Focusing_Target; }
  Ref<Object> CurrentFocusTarget() const { return m_followTarget; }
  /// The degrees by which the creature's speed widens the view.
  float CurrentCharVelocity() const;
  Vec2 ScreenBounds() const;

  void Created() override;

 private:
  void Enabled() override;
  void Update() override;

  void Follow();
  /// Along the ground, so that what would stand at the bottom of the screen, each point to keep clear and the near edge
  /// of each circle to keep in sight stand above the covered part.
  Vec3 ClearingShift() const;
  void StepFocus();
  void StepZoom();
  static Routine UnlockWhenSettled(Ref<CameraController> camera, int focusNumber);

  Ref<Object> m_followTarget;
  Ref<Camera> m_mainCamera;
  CameraFollowState m_currentState = CameraFollowState::Locked;
  Vec3 m_targetOffset{0};
  Vec3 m_targetCameraPos{0};
  Vec3 m_velocity{0};
  std::deque<Ref<Object>> m_focusTargets;
  float m_currentFocusTime = 0;
  float m_focusTime = ENDLESS;
  float m_initFov = 0;
  float m_targetFov = 0;
  float m_zoomVelocity = 0;
  float m_clearBelow = 0;
  std::vector<Vec3> m_alsoClear;
  /// Circles on the ground to keep in sight, by their centres and radii.
  std::vector<std::pair<Ref<Object>, float>> m_inSight;
  /// Counts the focuses begun, so that a wait to free the creature knows when a later one has taken it over.
  int m_focusNumber = 0;
  /// From a focus that stops the creature until an ending that frees it.
  MovementHold m_hold;
  bool m_releaseOnClickFocus = false;
  bool m_isIdle = false;
};

}  // namespace core
