#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// The base of all that a canvas draws: parents first, then children in order. Its fields are read afresh whenever it
/// is drawn or touched, so there is nothing to mark as changed.
class Graphic : public UiElement {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Graphic>& fields);

  Color color;
  /// Shared with whatever else names it; assign `material.Copy()` for one of its own.
  Material material;
  /// Whether presses on its rectangle land on it, however transparent it is, and so not on what lies behind.
  bool catchesPointer = true;
  /// How far beyond each side of its rectangle presses still land on it.
  Vec2 touchMargin{0};
  /// Multiplies the colour; buttons darken their graphics with it.
  Color shade;

  /// The size that it has when nobody gives it one; zero for none.
  virtual Vec2 NativeSize() const { return Vec2(0); }
  /// Stops its rectangle stretching and gives it that size, if there is one.
  virtual void SetNativeSize();

  /// Adds its triangles in its object's coordinates, which are the list's transform. The tint is its colour, faded by
  /// the groups above it; at alpha 0 this is not called. It must not change the game.
  virtual void Draw(DrawList& list, Color tint) const = 0;
};

}  // namespace engine
