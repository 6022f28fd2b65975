#include "core/camera/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/foundation/i_creature.h"
#include "core/input/input_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace core {
namespace {

/// Degrees of view for each unit a second of the creature's speed.
constexpr float VELOCITY_MODIFIER = 0.2f;
constexpr float FOLLOW_SMOOTH_TIME = 0.3f;
constexpr float ZOOM_SMOOTH_TIME = 0.5f;
constexpr float ZOOM_TOLERANCE = 0.001f;
constexpr float SETTLED_SQUARED_SPEED = 0.5f;
/// With a bar over the bottom of the screen, the view widens by this much, so that as much of the ground stays clear.
constexpr float BAR_WIDENING = 1.15f;
/// Ground beyond a point to keep clear above a bar, so that what stands there shows whole.
constexpr float CLEAR_MARGIN = 1;
/// The share of the screen's height, from the bottom, above which standing back for a point to keep clear would take
/// what the camera follows. High enough that from behind a quarter the yards of its nearest row clear a bar, while a
/// creature standing there keeps its head below the strip of buttons at the top.
constexpr float HIGHEST_FOLLOWED = 0.8f;
/// As high for a circle to keep in sight: low enough that a creature standing there keeps its head clear of the
/// buttons and the diamond bar at the top of an island.
constexpr float HIGHEST_FOLLOWED_FOR_CIRCLES = 0.65f;
/// The shape of screen that close-ups are laid out for.
constexpr float LAID_OUT_ASPECT = 16.0f / 9;

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
  fields.Required("t_followTarget", &CameraController::m_followTarget);
}

void CameraController::Created() {
  if (Instance()) return Owner().DestroyNow();
  Singleton::Created();
  m_targetOffset = Owner().Position() - m_followTarget->Position();
  m_mainCamera = Camera::Main();
  m_initFov = m_targetFov = m_mainCamera->fieldOfView;
}

void CameraController::Enabled() { OnMainCameraEnabled.Raise(m_mainCamera); }

void CameraController::Update() {
  if (m_currentState == CameraFollowState::Following_Character) {
    m_followTarget = ICreature::Transform();
    Follow();
    m_targetFov = m_initFov + CurrentCharVelocity();
  } else if (IsFocusingOnTarget()) {
    StepFocus();
  } else if (m_followTarget && Owner().Parent() == m_followTarget) {
    // Carried by what it follows, it needs to move only to clear a bar, or to come back once the bar has gone.
    const bool isAside = SquaredLength(Owner().Position() - (m_followTarget->Position() + m_targetOffset)) > 1e-6f;
    if (m_clearBelow > 0 || !m_inSight.empty() || isAside) Follow();
  }
  StepZoom();
}

void CameraController::Follow() {
  if (m_followTarget) m_targetCameraPos = m_followTarget->Position() + m_targetOffset + ClearingShift();
  Owner().SetPosition(SmoothDamp(Owner().Position(), m_targetCameraPos, m_velocity, FOLLOW_SMOOTH_TIME, Time::Delta()));
}

Vec3 CameraController::ClearingShift() const {
  if ((m_clearBelow <= 0 && m_inSight.empty()) || !m_followTarget) return Vec3(0);
  const Vec3 followed = m_followTarget->Position();
  // Where the rows of the view would meet the ground with the camera at its place behind what it follows.
  const Vec3 aside = Owner().Position() - (followed + m_targetOffset);
  const auto onGround = [&](float pixelsUp) -> std::optional<Vec3> {
    const Ray ray = m_mainCamera->ScreenToRay({Screen::Size().x / 2, pixelsUp});
    if (ray.direction.y >= 0) return std::nullopt;
    return ray.PointAt((followed.y - ray.origin.y) / ray.direction.y) - aside;
  };
  const std::optional<Vec3> bottom = onGround(0), top = onGround(m_clearBelow);
  const std::optional<Vec3> highest = onGround(Screen::Size().y * HIGHEST_FOLLOWED);
  const std::optional<Vec3> highestForCircles = onGround(Screen::Size().y * HIGHEST_FOLLOWED_FOR_CIRCLES);
  if (!bottom || !top || !highest || !highestForCircles || NearlyEqual(*highest, *bottom)) return Vec3(0);
  // Backwards along the ground is negative.
  const Vec3 ahead = Normalized(*highest - *bottom);
  const auto along = [&](Vec3 point) { return glm::dot(Vec3(point.x, followed.y, point.z) - *top, ahead); };
  // Only as far as what it follows and the points need: the full height of the bar would lift the far side of the
  // view, and what stands there, under the buttons and the diamond bar at the top, and bring what stands nearer up
  // from below the screen into the bar.
  float back = m_clearBelow > 0 ? std::min(0.0f, along(followed) - CLEAR_MARGIN) : 0;
  for (const Vec3& point : m_alsoClear) back = std::min(back, along(point) - CLEAR_MARGIN);
  back = std::max(back, along(followed) + glm::dot(*top - *highest, ahead));
  float backForCircles = 0;
  for (const auto& [centre, radius] : m_inSight) {
    if (centre) backForCircles = std::min(backForCircles, along(centre->Position() - ahead * radius) - CLEAR_MARGIN);
  }
  backForCircles = std::max(backForCircles, along(followed) + glm::dot(*top - *highestForCircles, ahead));
  return ahead * std::min(back, backForCircles);
}

void CameraController::KeepInSight(Ref<Object> centre, float radius) {
  StopKeepingInSight(centre);
  m_inSight.emplace_back(centre, radius);
}

void CameraController::StopKeepingInSight(Ref<Object> centre) {
  std::erase_if(m_inSight, [&](const auto& circle) { return !circle.first || circle.first == centre; });
}

void CameraController::StepFocus() {
  m_currentFocusTime += Time::Delta();
  const bool isReleased = m_releaseOnClickFocus && InputManager::Instance() && InputManager::Instance()->IsTouched();
  if (isReleased || m_currentFocusTime >= m_focusTime) {
    TryStopFocusing(true);
  } else {
    Follow();
  }
}

void CameraController::StepZoom() {
  float& fov = m_mainCamera->fieldOfView;
  const float target = m_clearBelow > 0 ? m_targetFov * BAR_WIDENING : m_targetFov;
  if (std::abs(fov - target) < ZOOM_TOLERANCE) return;
  fov = SmoothDamp(fov, target, m_zoomVelocity, ZOOM_SMOOTH_TIME, Time::Delta());
}

void CameraController::FocusOnTarget(Ref<Object> target, bool lockMovement) {
  if (lockMovement) m_hold.Take();
  ++m_focusNumber;
  m_followTarget = target;
  m_currentState = CameraFollowState::Focusing_Target;
}

void CameraController::FocusOnTarget(Ref<Object> target, float timeToFocus, ZoomFactors zoomFactor, bool lockMovement) {
  FocusOnTarget(target, m_releaseOnClickFocus, timeToFocus, zoomFactor, lockMovement);
}

void CameraController::FocusOnTarget(Ref<Object> target, bool releaseOnClick, float timeToFocus, ZoomFactors zoomFactor,
                                     bool lockMovement) {
  FocusOnTarget(target, releaseOnClick, timeToFocus, FieldOfViewShare(zoomFactor), lockMovement);
}

void CameraController::FocusOnTarget(Ref<Object> target, bool releaseOnClick, float timeToFocus, float zoom,
                                     bool lockMovement) {
  m_focusTime = timeToFocus;
  m_targetFov = m_initFov * zoom;
  m_releaseOnClickFocus = releaseOnClick;
  FocusOnTarget(target, lockMovement);
}

void CameraController::FocusOnTargets(const std::vector<Ref<Object>>& targets, float timeToFocusOnEachTarget,
                                      bool releaseOnClick, ZoomFactors zoomFactor, bool lockMovement) {
  m_focusTargets.insert(m_focusTargets.end(), targets.begin(), targets.end());
  FocusOnTarget(m_focusTargets.at(0), releaseOnClick, timeToFocusOnEachTarget, zoomFactor, lockMovement);
}

float CameraController::ZoomKeepingInSight(const Object& target, float zoom, const Bounds& box) const {
  const float aspect = Screen::Aspect();
  if (aspect <= 0 || aspect >= LAID_OUT_ASPECT || m_initFov <= 0) return zoom;
  // The field of view is upright: across, a view shows the tangent of its half times the screen's shape on each side.
  const float halfHeight = std::tan(glm::radians(m_initFov * zoom) / 2);
  const float widest = halfHeight * LAID_OUT_ASPECT;
  float across = halfHeight * aspect;
  // Seen from where the focus will hold the camera.
  const Vec3 eye = target.Position() + m_targetOffset;
  const Quat toView = glm::inverse(Owner().Rotation());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 seen = toView * (box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - eye);
    across = seen.z > 0 ? std::max(across, std::abs(seen.x) / seen.z) : widest;
  }
  return glm::degrees(2 * std::atan(std::min(across, widest) / aspect)) / m_initFov;
}

void CameraController::FocusInstantly(Ref<Object> target, float fovMultiplier) {
  Owner().SetParent(nullptr);
  m_mainCamera->fieldOfView = m_targetFov = m_initFov * fovMultiplier;
  Log::Info("Zoomfactor: {}", m_targetFov);
  FocusOnTarget(target);
  m_targetCameraPos = target->Position() + m_targetOffset;
  Owner().SetPosition(m_targetCameraPos);
}

void CameraController::TryStopFocusing(bool unlockMovement) {
  if (!IsFocusingOnTarget()) return;
  if (m_focusTargets.empty()) {
    ResetFocusValues();
    if (unlockMovement) Routine::StartDetached(UnlockWhenSettled(this, m_focusNumber));
    return;
  }
  m_followTarget = m_focusTargets.front();
  m_focusTargets.pop_front();
  m_currentFocusTime = 0;
}

void CameraController::TryStopFocusing(Ref<Object> target, bool unlockMovement) {
  if (m_followTarget == target) TryStopFocusing(unlockMovement);
}

// Detached, since a minigame's result may end a focus while the island's camera is still switched off. A view that
// keeps moving can outlast the focus: a focus begun by then has taken the hold over, and its own ending frees it.
Routine CameraController::UnlockWhenSettled(Ref<CameraController> camera, int focusNumber) {
  co_await Until([camera] { return !camera || SquaredLength(camera->m_velocity) <= SETTLED_SQUARED_SPEED; });
  if (camera && camera->m_focusNumber == focusNumber) camera->m_hold.Release();
}

void CameraController::ResetFocusValues() {
  m_releaseOnClickFocus = false;
  m_targetFov = m_initFov;
  m_currentFocusTime = 0;
  m_focusTime = ENDLESS;
  m_focusTargets.clear();
  m_currentState = CameraFollowState::Following_Character;
  Owner().SetParent(ICreature::Transform());
}

void CameraController::LockCamera() {
  if (!m_followTarget) return;
  Owner().SetParent(nullptr);
  m_followTarget = nullptr;
}

float CameraController::CurrentCharVelocity() const {
  const Ref<ICreature> creature = ICreature::Current();
  return m_isIdle || !creature ? 0 : creature->CharVelocity() * VELOCITY_MODIFIER;
}

Vec2 CameraController::ScreenBounds() const { return Screen::Size(); }

}  // namespace core
