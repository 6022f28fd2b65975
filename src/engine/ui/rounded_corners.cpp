#include "engine/ui/rounded_corners.h"

namespace engine {
namespace {

constexpr int STEPS_PER_CORNER = 10;

}  // namespace

void RoundedCorners::Describe(Fields<RoundedCorners>& fields) { fields.Optional("radii", &RoundedCorners::radii); }

void RoundedCorners::Begin(DrawList& list) const {
  constexpr std::array<Vec2, 4> CORNERS = {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)};
  const Rect& area = GetRect().Area();
  const Vec2 half = glm::max(area.Size() * 0.5f, Vec2(0));
  // Upright, the rectangle is a clip, and the mask leaves out only what lies beyond each corner's arc: a mask costs
  // its shape's pixels twice, once to draw it and once to clear it, and the corners are a sliver of the rectangle.
  const bool isUpright = m_isClipping = list.IsUpright(area);

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int corner = 0; corner < 4; ++corner) {
    const float radius = std::clamp(radii[corner], 0.0f, std::min(half.x, half.y));
    const Vec2 center = area.Center() + CORNERS[corner] * (half - radius);
    const auto first = static_cast<std::uint16_t>(vertices.size());
    if (isUpright) {
      if (radius <= 0) continue;
      vertices.push_back({Vec3(area.Center() + CORNERS[corner] * half, 0)});
    }
    for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
      const float angle = PI - PI / 2 * (corner + static_cast<float>(step) / STEPS_PER_CORNER);
      const auto index = static_cast<std::uint16_t>(vertices.size());
      // A fan: round each corner's wedge from its corner, or round the whole shape from its first point.
      const std::uint16_t hub = isUpright ? first : 0;
      if (index >= hub + 2) indices.insert(indices.end(), {hub, static_cast<std::uint16_t>(index - 1), index});
      vertices.push_back({Vec3(center + radius * Vec2(std::cos(angle), std::sin(angle)), 0)});
    }
  }
  if (isUpright) list.PushClip(area);
  list.PushMask([&] { list.AddTriangles(vertices, indices); }, isUpright);
}

void RoundedCorners::End(DrawList& list) const {
  list.PopMask();
  if (m_isClipping) list.PopClip();
}

}  // namespace engine
