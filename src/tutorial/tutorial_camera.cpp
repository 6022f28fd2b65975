/*
 * Eases position and field of view towards their targets each frame. Focus and SetFOV only store
 * targets and the shared time, so a SetFOV also changes the pace of a move under way.
 */
#include "tutorial/tutorial_camera.h"

#include "engine/render/camera.h"

namespace tutorial {

void TutorialCamera::Enabled() {
  if (m_isPlaced) return;
  m_isPlaced = true;
  s_instance = this;
  cam = GetComponent<Camera>();
  // Until a step frames something, the view stays as the scene made it.
  if (cam) m_targetFov = static_cast<TutorialCameraFOV>(std::lround(cam->fieldOfView));
  // The placed position doubles as the offset: placed at (0, 10, -8), the camera frames a target
  // at (5, 0, 0) from (5, 10, -8). It is taken once, as a later enabling would find the camera
  // moved.
  m_offset = Owner().Position();
}

void TutorialCamera::Focus(Ref<Object> target, TutorialCameraFOV fov, ZoomSpeed speed) {
  m_convergenceTime = GetZoomSpeed(speed);
  m_followTarget = target;
  m_targetFov = fov;
}

void TutorialCamera::SetFOV(TutorialCameraFOV newFOV, ZoomSpeed speed) {
  m_convergenceTime = GetZoomSpeed(speed);
  m_targetFov = newFOV;
}

float TutorialCamera::GetZoomSpeed(ZoomSpeed speed) {
  switch (speed) {
    case ZoomSpeed::FAST:
      return 0.2f;
    case ZoomSpeed::MEDIUM:
      return 0.4f;
    case ZoomSpeed::SLOW:
      return 0.6f;
    case ZoomSpeed::DRAMATIC:
      return 1.5f;
    case ZoomSpeed::EPIC:
      return 3;
    // IMMEDIATE has no case of its own and gets its 0 here.
    default:
      return 0;
  }
}

Vec3 TutorialCamera::TargetPosition() const {
  return m_followTarget ? m_followTarget->Position() + m_offset : m_offset;
}

void TutorialCamera::Update() {
  if (cam) {
    const float target = static_cast<float>(m_targetFov);
    float& fov = cam->fieldOfView;
    if (!NearlyEqual(fov, target)) fov = SmoothDamp(fov, target, currSpeed, m_convergenceTime, Time::Delta());
  }
  const Vec3 target = TargetPosition();
  if (Owner().Position() != target) {
    // currVelocity carries over between frames, also across a change of target, so the motion
    // bends instead of restarting.
    Owner().SetPosition(SmoothDamp(Owner().Position(), target, currVelocity, m_convergenceTime, Time::Delta()));
  }
}

}  // namespace tutorial
