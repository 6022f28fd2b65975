#pragma once

#include "engine/base/math.h"

namespace engine {

/// A corner of a triangle. The colour has straight alpha and multiplies the texture.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
};

}  // namespace engine
