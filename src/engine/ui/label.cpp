/*
 * Draws the current text mesh with its own shade, taking nothing but the alpha from the tint.
 */
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float DEFAULT_FONT_SIZE = 64;

}  // namespace

void Label::Describe(Fields<Label>& fields) {
  fields.Base<Graphic>();
  fields.Base<TextBlock>();
}

Label::Label() {
  catchesPointer = false;
  fontSize = DEFAULT_FONT_SIZE;
}

void Label::Draw(DrawList& list, Color tint) const { CurrentMesh().Draw(list, shade.WithAlpha(tint.a)); }

}  // namespace engine
