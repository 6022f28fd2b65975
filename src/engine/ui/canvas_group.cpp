/*
 * Combines the enabled groups from an object up to its topmost parent. The climb does not stop at
 * canvases, so a group round an outer canvas also acts on those inside it.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
  fields.Optional("alpha", &CanvasGroup::alpha);
  fields.Optional("interactable", &CanvasGroup::interactable);
  fields.Optional("catchesPointer", &CanvasGroup::catchesPointer);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
  Effect effect;
  for (const Object* level = &object; level; level = level->Parent().Get()) {
    const Ref<CanvasGroup> group = level->GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) continue;
    // Clamped one by one, so a group at 2 cannot make up for one at 0.5: the result is 0.5, not 1.
    effect.alpha *= Clamp01(group->alpha);
    effect.interactable &= group->interactable;
    effect.catchesPointer &= group->catchesPointer;
  }
  return effect;
}

}  // namespace engine
