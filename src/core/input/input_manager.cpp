/*
 * Counts quick successive presses and finds where the first touch meets walkable ground. Update
 * keeps the tap count and the flag for unread input, and the position getters then clear that flag
 * unless the caller allows repeated reads.
 */
#include "core/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace core {
namespace {

constexpr int MAX_CLICK_COUNT = 3;
/// The gap between two presses that starts a new run of taps.
constexpr float DOUBLE_TAP_SENSITIVITY = 2;

}  // namespace

void InputManager::Created() {
  Singleton::Created();
  m_mainCamera = Camera::Main();
  m_walkableLayers = LayerMask::Of({"Ground", "Sea"});
}

void InputManager::Update() {
  m_lastClickTime += Time::Delta();
  // Cleared before the press check, so that a press in this frame can set it again.
  if (!Input::IsPointerHeld()) HasNewInput = false;
  if (!Input::WasPointerPressed()) return;
  ChechForMulipleTaps();
  HasNewInput = true;
}

void InputManager::ChechForMulipleTaps() {
  const bool continuesRun = m_lastClickTime < DOUBLE_TAP_SENSITIVITY - Time::TOLERANCE;
  // Presses at 0, 1, 2.5 and 3 seconds count 1, 2, 3 and 3, since each gap is measured from the
  // previous press.
  m_clickCount = continuesRun ? std::min(m_clickCount + 1, MAX_CLICK_COUNT) : 1;
  m_lastClickTime = 0;
}

void InputManager::ResetDoubleTapTimer() {
  m_lastClickTime = 0;
  // From 0, the next press counts as 1 whether or not it comes in time.
  m_clickCount = 0;
}

bool InputManager::HasInput() const { return Input::TouchCount() > 0; }

Vec3 InputManager::GetInputPositionOnGroundLayer(bool allowMultipleInputs) {
  return Remember(FirstHit([this](const Object& object) { return m_walkableLayers.Contains(object.GetLayer()); }),
                  allowMultipleInputs);
}

Vec3 InputManager::GetInputScreenPos(bool allowMultipleInputs) {
  HasNewInput = allowMultipleInputs;
  return {Input::PointerPosition(), 0};
}

std::optional<Hit> InputManager::FirstHit(const std::function<bool(const Object&)>& isWanted) const {
  // Without this check, front() would read from an empty list.
  if (!HasInput()) return {};
  for (const Hit& hit : Physics::CastRayAll(m_mainCamera->ScreenToRay(Input::Touches().front().position))) {
    if (isWanted(*hit.object)) return hit;
  }
  return {};
}

Vec3 InputManager::Remember(const std::optional<Hit>& hit, bool allowMultipleInputs) {
  HasNewInput = allowMultipleInputs;
  // A miss keeps the last point, so callers get the previous position again.
  if (hit) m_inputPosGround = hit->point;
  return m_inputPosGround;
}

}  // namespace core
