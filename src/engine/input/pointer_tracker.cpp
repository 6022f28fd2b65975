#include "engine/input/pointer_tracker.h"

#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_system.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

template <class Handler>
bool Handles(Component* component) {
  return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component);
}

template <class Handler>
Ref<Object> FirstHandling(Ref<Object> object) {
  while (object && std::ranges::none_of(object->Components(), Handles<Handler>)) object = object->Parent();
  return object;
}

template <class Handler>
void Send(Ref<Object> object, void (Handler::*event)(const Pointer&), const Pointer& pointer) {
  if (!object) return;
  // A handler may add or destroy components.
  const std::vector<Ref<Component>> components(object->Components().begin(), object->Components().end());
  for (const Ref<Component>& component : components) {
    if (!component || !Handles<Handler>(component.Get())) continue;
    RunGuarded(component->GetType().Name(), [&] { (dynamic_cast<Handler&>(*component).*event)(pointer); });
  }
}

}  // namespace

void PointerTracker::Follow(const Touch& touch) {
  m_pointer.finger = touch.finger;
  m_pointer.delta = touch.delta;
  m_pointer.isHeld = touch.IsDown();
  Hover(touch.position);

  if (touch.stage == Touch::Stage::Began) Press();
  if (touch.delta != Vec2(0)) Drag();
  if (touch.IsDown()) return;
  Release(touch.stage == Touch::Stage::Ended);
  if (touch.finger != Touch::MOUSE) HoverOver(nullptr);
}

void PointerTracker::Hover(Vec2 pixel) {
  m_pointer.position = pixel;
  m_pointer.hit = PointerSystem::HitAt(pixel);
  HoverOver(m_pointer.hit.object);
}

void PointerTracker::Scroll(Vec2 notches) {
  m_pointer.scroll = notches;
  Send(FirstHandling<ScrollHandler>(m_pointer.hit.object), &ScrollHandler::Scrolled, m_pointer);
  m_pointer.scroll = Vec2(0);
}

void PointerTracker::Press() {
  m_pointer.pressPosition = m_pointer.position;
  m_pointer.pressHit = m_pointer.hit;

  const Ref<Object> touched = m_pointer.hit.object;
  m_clickable = FirstHandling<ClickHandler>(touched);
  m_draggable = FirstHandling<DragHandler>(touched);
  m_pressed = FirstHandling<PressHandler>(touched);
  if (!m_pressed) m_pressed = FirstHandling<ReleaseHandler>(touched);

  Send(m_pressed, &PressHandler::Pressed, m_pointer);
  Send(m_draggable, &DragHandler::DragPossible, m_pointer);
}

void PointerTracker::Drag() {
  if (!m_draggable) return;
  if (!m_pointer.isDragging) {
    if (glm::distance(m_pointer.position, m_pointer.pressPosition) < PointerSystem::dragThreshold) return;
    m_pointer.isDragging = true;
    if (m_clickable != m_draggable) m_clickable = nullptr;
    Send(m_draggable, &DragHandler::DragBegan, m_pointer);
  }
  Send(m_draggable, &DragHandler::Dragged, m_pointer);
}

void PointerTracker::Release(bool mayClick) {
  const bool isClick = mayClick && m_clickable == FirstHandling<ClickHandler>(m_pointer.hit.object);
  Send(m_pressed, &ReleaseHandler::Released, m_pointer);
  if (isClick) Send(m_clickable, &ClickHandler::Clicked, m_pointer);
  if (m_pointer.isDragging) Send(m_draggable, &DragHandler::DragEnded, m_pointer);
  m_pointer.isDragging = false;
}

void PointerTracker::HoverOver(Ref<Object> object) {
  if (m_hovered.empty() ? !object : m_hovered.front() == object) return;
  std::vector<Ref<Object>> chain;
  for (; object; object = object->Parent()) chain.push_back(object);

  const std::vector<Ref<Object>> before = std::exchange(m_hovered, chain);
  for (const Ref<Object>& left : before) {
    if (std::ranges::count(chain, left) == 0) Send(left, &HoverHandler::PointerExited, m_pointer);
  }
  for (const Ref<Object>& entered : chain) {
    if (std::ranges::count(before, entered) == 0) Send(entered, &HoverHandler::PointerEntered, m_pointer);
  }
}

}  // namespace engine
