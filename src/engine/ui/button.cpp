/*
 * Shades the graphics of a button while it is held and raises its event on a click, provided that
 * the button and the groups round it are interactable.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Describe(Fields<Button>& fields) {
  fields.Optional("onClick", &Button::OnClick);
  fields.Optional("interactable", &Button::interactable);
  fields.Optional("pressedShade", &Button::pressedShade);
}

void Button::Pressed(const Pointer&) {
  if (Responds()) Shade(pressedShade);
}

// Does not ask Responds, so a button that was locked while held still loses its shade.
void Button::Released(const Pointer&) { Shade(WHITE); }

void Button::Clicked(const Pointer&) {
  if (Responds()) OnClick.Raise();
}

void Button::Disabled() { Shade(WHITE); }

bool Button::Responds() const { return interactable && CanvasGroup::EffectOn(Owner()).interactable; }

void Button::Shade(Color shade) const {
  for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::All)) graphic->shade = shade;
}

}  // namespace engine
