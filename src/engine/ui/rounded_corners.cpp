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

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int corner = 0; corner < 4; ++corner) {
    const float radius = std::clamp(radii[corner], 0.0f, std::min(half.x, half.y));
    const Vec2 center = area.Center() + CORNERS[corner] * (half - radius);
    for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
      const float angle = PI - PI / 2 * (corner + static_cast<float>(step) / STEPS_PER_CORNER);
      const auto index = static_cast<std::uint16_t>(vertices.size());
      if (index >= 2) indices.insert(indices.end(), {0, static_cast<std::uint16_t>(index - 1), index});
      vertices.push_back({Vec3(center + radius * Vec2(std::cos(angle), std::sin(angle)), 0)});
    }
  }
  list.PushMask([&] { list.AddTriangles(vertices, indices); });
}

}  // namespace engine
