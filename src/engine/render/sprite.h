#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/tiling.h"

namespace engine {

/// Shows a picture in the world: `Sprite: {picture: jungle/palm, sway: 2}`.
class Sprite final : public Renderer {
 public:
  static void Describe(Fields<Sprite>& fields);

  Picture picture;
  Color color;
  bool flipX = false;
  bool flipY = false;
  /// The size to cover, about the pivot, by repeating the picture (or stretching the middle of a sliced one). A
  /// negative one mirrors.
  std::optional<Vec2> size;
  /// How many degrees its top leans in the wind.
  float sway = 0;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;
  bool IsPlainlyOutside(const Frustum& view) const override;

 private:
  /// What it covers, before flipping.
  Rect Area() const;
  Vec2 Flip() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

  Tiling m_tiling;
};

/// The shear of something that stands at `foot` and leans up to `degrees` in the wind, at this moment.
Mat4 WindSway(Vec3 foot, float degrees);

}  // namespace engine
