#pragma once

#include "engine/render/text_block.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Text set in its rectangle: `Label: {text: "24", fontSize: 96, color: "#5b2d86"}`. It lets presses through unless
/// told otherwise. TextBlock has the string, the style and the vertices to edit.
class Label : public Graphic, public TextBlock {
 public:
  static void Describe(Fields<Label>& fields);

  Label();

  void Draw(DrawList& list, Color tint) const override;

 private:
  Rect TextBox() const override { return GetRect().Area(); }
  /// Alpha is applied in drawing, so that a fade neither lays the text out again nor undoes edits.
  Color TextColor() const override { return color.WithAlpha(1); }
};

}  // namespace engine
