#pragma once

#include <array>
#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A corner of a triangle. The colour has straight alpha and multiplies the texture.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
};

/// The two triangles of four vertices that go round a quad.
inline constexpr std::array<std::uint16_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// Bottom left, top left, top right, bottom right.
inline std::array<Vertex, 4> RectangleQuad(const Rect& area, const Rect& uv, Color color) {
  return {{{{area.min, 0}, uv.min, color},
           {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color},
           {{area.max, 0}, uv.max, color},
           {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

}  // namespace engine
