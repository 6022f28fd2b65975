#pragma once

#include "presentation/common.h"

namespace presentation {

/// The tween presets of rays that come and go.
inline constexpr int RAYS_APPEAR_INDEX = 0;
inline constexpr int RAYS_DISAPPEAR_INDEX = 1;

/// One frame's clockwise turn of the rays behind a prize.
inline void TurnGodRays(Object& rays) {
  constexpr float ROTATE_VELOCITY = 100;
  rays.Rotate({0, 0, -ROTATE_VELOCITY * Time::Delta()});
}

}  // namespace presentation
