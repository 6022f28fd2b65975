/*
 * Loads the fields that graphics share and applies a native size.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::color);
  fields.Optional("material", &Graphic::material);
  fields.Optional("catchesPointer", &Graphic::catchesPointer);
  fields.Optional("touchMargin", &Graphic::touchMargin);
}

void Graphic::SetNativeSize() {
  const Vec2 size = NativeSize();
  if (size == Vec2(0)) return;
  UiRect& rect = GetRect();
  rect.SetOwnSize(size);
  // Shrinks the anchor to its lower left point, so a span from (0, 0) to (1, 1) becomes (0, 0).
  rect.SetAnchor(rect.Anchors().min);
}

}  // namespace engine
