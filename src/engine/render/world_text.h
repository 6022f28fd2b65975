#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_block.h"

namespace engine {

/// Text in the world: `WorldText: {text: "25", fontSize: 1.2, color: "#5b2d86", outline: 0.1, outlineColor: "#fff"}`.
class WorldText final : public Renderer, public TextBlock {
 public:
  static void Describe(Fields<WorldText>& fields);

  Color color;
  /// The box about its object to wrap and fit in; with none the text is aligned to the object's position.
  Vec2 size{0};

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  Rect TextBox() const override { return {size * -0.5f, size * 0.5f}; }
  Color TextColor() const override { return color; }
};

}  // namespace engine
