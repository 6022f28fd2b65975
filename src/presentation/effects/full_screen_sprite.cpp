/*
 * Fits a sprite to the main camera's view, measured at depth 0, with one uniform scale.
 */
#include "presentation/effects/full_screen_sprite.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace presentation {

void FullScreenSprite::Enabled() {
  const Camera& camera = *Camera::Main();
  const Vec2 view = camera.ViewSizeAt(0);
  const Vec2 needed = view / GetComponent<Sprite>()->picture.Size();
  // If 2 is needed across and 3 upwards, 3 covers both.
  const float scale = std::max(needed.x, needed.y);
  Owner().SetLocalScale({scale, scale, 1});
}

}  // namespace presentation
