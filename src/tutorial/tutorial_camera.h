#pragma once

#include "tutorial/common.h"

namespace engine {
class Camera;
}

namespace tutorial {

/// Frames each moment of the first run: the camera follows a target at the offset at which the scene placed it, and
/// zooms to a field of view. Both ease in over one shared time, chosen by name.
class TutorialCamera final : public Component {
 public:
  /// Each is its field of view in degrees.
  enum class TutorialCameraFOV {
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    SIX = 6,
    SEVEN = 7,
    EIGHT = 8,
    NINE = 9,
    TEN = 10,
    THIRTEEN = 13,
    FOURTEEN = 14,
    FIFTEEN = 15,
    SIXTEEN = 16,
    SEVENTEEN = 17,
    EIGHTEEN = 18,
    NINETEEN = 19,
    TWENTY = 20,
    Forty = 40,
  };
  enum class ZoomSpeed { FAST, MEDIUM, SLOW, DRAMATIC, EPIC, IMMEDIATE };
  enum class TutorialCameraState { IDLE, MOVING };

  /// The one that was enabled last, while it lives.
  static Ref<TutorialCamera> Instance() { return s_instance; }

  /// None goes back to where the scene placed the camera.
  void Focus(Ref<Object> target, TutorialCameraFOV fov, ZoomSpeed speed);
  void SetFOV(TutorialCameraFOV newFOV, ZoomSpeed speed);
  void SetFollowTarget(Ref<Object> target) { m_followTarget = target; }
  /// Seconds to settle.
  static float GetZoomSpeed(ZoomSpeed speed);

  Vec3 TargetPosition() const;
  TutorialCameraFOV TargetFov() const { return m_targetFov; }

 private:
  static constexpr float m_defaultConvergenceTime = 0.2f;

  void Enabled() override;
  void Update() override;

  static inline Ref<TutorialCamera> s_instance;

  Ref<Camera> cam;
  Ref<Object> m_followTarget;
  Vec3 m_offset{0};
  TutorialCameraFOV m_targetFov = TutorialCameraFOV::TEN;
  float m_convergenceTime = m_defaultConvergenceTime;
  Vec3 currVelocity{0};
  float currSpeed = 0;
  bool m_isPlaced = false;
};

}  // namespace tutorial
