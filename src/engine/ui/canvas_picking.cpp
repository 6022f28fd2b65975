/*
 * Finds the graphic under a pixel by searching from front to back and stopping at the first hit:
 * the foremost canvas first, then later children before earlier ones, and children before their
 * parent's own graphic. Colour and alpha play no part, so an invisible graphic still catches.
 */
#include "engine/ui/canvas_picking.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

PointerHit PickOwnGraphic(Object& object, const Ray& ray) {
  for (const Component* component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    if (!graphic || !graphic->IsEnabled() || !graphic->catchesPointer) continue;
    const Rect& area = graphic->GetRect().Area();
    const std::optional<Vec2> point = graphic->GetRect().RayToLocal(ray);
    // With a touchMargin of (10, 0), a rectangle from 0 to 100 across catches from -10 to 110.
    if (!point || !Rect{area.min - graphic->touchMargin, area.max + graphic->touchMargin}.Contains(*point)) continue;
    const Vec3 worldPoint = object.ToWorld(Vec3(*point, 0));
    // Measured along the ray, so it is negative for a point behind the ray's origin.
    const float distance = glm::dot(worldPoint - ray.origin, ray.direction);
    return {.object = object, .worldPoint = worldPoint, .distance = distance, .isUi = true};
  }
  return {};
}

/// Searches against the drawing order.
PointerHit Pick(Object& object, const Ray& ray) {
  // Groups above the canvas are covered by PickGraphic. A group or mask that refuses here rules
  // out the children as well.
  const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->catchesPointer) return {};
  const Ref<Mask> mask = object.GetComponent<Mask>();
  if (mask && mask->IsEnabled() && !mask->Admits(ray)) return {};

  for (int index = object.ChildCount() - 1; index >= 0; --index) {
    Object& child = object.Child(index);
    if (!child.IsActive() || child.GetComponent<Canvas>()) continue;
    if (const PointerHit hit = Pick(child, ray)) return hit;
  }
  return PickOwnGraphic(object, ray);
}

}  // namespace

PointerHit PickGraphic(Vec2 pixel) {
  const Ref<Object> modal = Input::Modal();
  std::vector<Ref<Canvas>> canvases = Canvas::InUse();
  std::ranges::reverse(canvases);
  for (const Ref<Canvas>& canvas : canvases) {
    Object& top = canvas->Owner();
    if (!canvas->catchesPointer || !CanvasGroup::EffectOn(top).catchesPointer) continue;
    // While something is modal, only canvases inside its object or round it are searched.
    if (modal && !top.IsWithin(*modal) && !modal->IsWithin(top)) continue;
    const bool isInWorld = canvas->Root().mode == CanvasMode::World;
    if (isInWorld && !canvas->ViewCamera()) continue;

    // The camera or the screen may have changed since the last layout, and the ray would then meet
    // the canvas where it used to be.
    canvas->Root().Fit();
    const PointerHit hit = Pick(top, canvas->ScreenToRay(pixel));
    // Refuses what lies behind the viewer of a canvas in the world.
    if (hit && (!isInWorld || hit.distance >= 0)) return hit;
  }
  return {};
}

}  // namespace engine
