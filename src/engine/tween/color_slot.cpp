/*
 * Finds the colour or alpha that a tween may write, as a pointer paired with the component that
 * holds it. The target's own component is tried first, then the object's components in their
 * order.
 */
#include "engine/tween/color_slot.h"

#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

ColorSlot<Color> OwnColor(Component* component) {
  if (auto* graphic = dynamic_cast<Graphic*>(component)) return {graphic, &graphic->color};
  if (!dynamic_cast<Renderer*>(component)) return {};
  const Field* field = component->GetType().fields().FindField("color");
  if (!field || &field->type() != &TypeOf<Color>()) return {};
  // The field belongs to the component's actual type, so In needs the address of the complete
  // object, which dynamic_cast to void* gives.
  return {component, static_cast<Color*>(field->In(dynamic_cast<void*>(component)))};
}

}  // namespace

ColorSlot<Color> FindColor(const TweenTarget& target) {
  if (const ColorSlot<Color> own = OwnColor(target.component.Get())) return own;
  for (Component* component : target.object->Components()) {
    if (const ColorSlot<Color> found = OwnColor(component)) return found;
  }
  return {};
}

ColorSlot<float> FindAlpha(const TweenTarget& target) {
  // A canvas group goes before the object's colours, unless the target names a component with a
  // colour of its own.
  if (!OwnColor(target.component.Get())) {
    if (const Ref<CanvasGroup> group = target.object->GetComponent<CanvasGroup>()) return {group, &group->alpha};
  }
  const ColorSlot<Color> color = FindColor(target);
  return color ? ColorSlot<float>{color.owner, &color.value->a} : ColorSlot<float>{};
}

}  // namespace engine
