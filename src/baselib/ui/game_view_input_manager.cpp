/*
 * Follows a single finger from press to release and reports it to objects with 2D colliders.
 * Update decides whether the frame counts and calls Press, Move or Release. These fill the shared
 * m_event, which Send passes on, and Release empties it for the next touch.
 */
#include "baselib/ui/game_view_input_manager.h"

#include "baselib/ui/input_tool.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

namespace baselib {

void TouchEvent::Describe(Fields<TouchEvent>& fields) {
  fields.Optional("pressPosition", &TouchEvent::pressPosition);
  fields.Optional("position", &TouchEvent::position);
  fields.Optional("delta", &TouchEvent::delta);
  fields.Optional("pressObject", &TouchEvent::pressObject);
  fields.Optional("pointerOnObject", &TouchEvent::pointerOnObject);
}

void GameViewInputManager::Describe(Fields<GameViewInputManager>& fields) {
  fields.Optional("isCheckOnCanvas", &GameViewInputManager::isCheckOnCanvas);
  fields.Optional("layerMask", &GameViewInputManager::layerMask);
  fields.Optional("raycastCamera", &GameViewInputManager::raycastCamera);
  fields.Optional("messageReceiver", &GameViewInputManager::messageReceiver);
  fields.Optional("clickDelta", &GameViewInputManager::clickDelta);
}

void GameViewInputManager::Started() {
  if (!raycastCamera) raycastCamera = Camera::Main();
}

void GameViewInputManager::Update() {
  if (Input::TouchCount() != 1 || !raycastCamera || (isCheckOnCanvas && InputTool::CheckMouseOnUI())) return;
  if (Input::WasPointerPressed()) {
    m_isTouchDown = true;
    Press();
  } else if (m_isTouchDown && Input::WasPointerReleased()) {
    m_isTouchDown = false;
    Release();
  }
  // Release has already lowered the flag, so no OnMove follows an OnUp.
  if (m_isTouchDown && Input::IsPointerHeld()) Move();
}

void GameViewInputManager::Press() {
  m_touchTimeDelta = Time::RealNow();
  const Vec3 point = PointerPoint();
  // The object under the finger stays empty here, so without a receiver OnDown goes to the pressed
  // object alone.
  m_event = {.pressPosition = point, .position = point, .pressObject = ObjectAt(point)};
  if (m_event.pressObject) Send("OnDown");
}

void GameViewInputManager::Move() {
  const Vec3 point = PointerPoint();
  // The exchange stores the new point and yields the old one: from x = 2 to x = 5 the delta is 3.
  m_event.delta = point - std::exchange(m_event.position, point);
  m_event.pointerOnObject = ObjectAt(point);
  Send("OnMove");
}

void GameViewInputManager::Release() {
  m_event.position = PointerPoint();
  const bool wasQuick = Time::RealNow() - m_touchTimeDelta < clickDelta;
  if (const Ref<Object> under = ObjectAt(m_event.position)) {
    m_event.pointerOnObject = under;
    // A click must end on the object it began on. With a clickDelta of 0.5, a press of 0.3 seconds
    // counts and one of 0.5 does not.
    if (wasQuick && m_event.pressObject == under) Send("OnClick");
  } else {
    if (wasQuick && !m_event.pressObject) Send("OnClickNone");
    // Cleared before OnUp, or the object from the last move would still get the message after the
    // finger has left it.
    m_event.pointerOnObject = nullptr;
  }
  Send("OnUp");
  m_event = {};
}

Vec3 GameViewInputManager::PointerPoint() const {
  return raycastCamera->ScreenToWorld(Vec3(Input::PointerPosition(), 0));
}

Ref<Object> GameViewInputManager::ObjectAt(Vec3 point) const {
  const std::vector<Ref<Collider2D>> colliders = Physics2D::OverlapPoint(point, {layerMask});
  return colliders.empty() ? nullptr : Ref(colliders.front()->Owner());
}

void GameViewInputManager::Send(std::string_view message) const {
  if (messageReceiver) {
    messageReceiver->SendValue(message, m_event);
    return;
  }
  if (m_event.pointerOnObject) m_event.pointerOnObject->SendValue(message, m_event);
  // An object that is both pressed and under the finger gets the message once.
  if (m_event.pressObject && m_event.pressObject != m_event.pointerOnObject) {
    m_event.pressObject->SendValue(message, m_event);
  }
}

}  // namespace baselib
