/*
 * Builds a rectangle mesh with rounded corners, in which three quads form a cross and a fan of
 * triangles fills each corner. Every vertex gets its texture coordinates from its position, so the
 * picture runs on unbroken from one part to the next.
 */
#include "commonui/images/round_corner_raw_image.h"

#include <algorithm>
#include <numbers>

namespace commonui {

void RoundCornerRawImage::Describe(Fields<RoundCornerRawImage>& fields) {
  fields.Base<TextureImage>();
  fields.Optional("Radius", &RoundCornerRawImage::Radius);
  fields.Optional("TriangleNum", &RoundCornerRawImage::TriangleNum);
}

UiMesh RoundCornerRawImage::BuildMesh(Color tint) const {
  const Rect& area = GetRect().Area();
  const Vec2 size = area.Size();
  UiMesh mesh;
  if (size.x <= 0 || size.y <= 0) return mesh;
  // At most half the shorter side, so that corners never overlap: a Radius of 80 on a 200 x 100
  // area becomes 50. A negative one becomes 0.
  const float radius = std::max(0.0f, std::min({Radius, size.x / 2, size.y / 2}));
  // The texture lies once over the whole rectangle.
  const auto vertex = [&](Vec2 point) {
    const Vec2 share = (point - area.min) / size;
    return Vertex{Vec3(point, 0), uv.min + uv.Size() * share, tint};
  };
  const auto quad = [&](Vec2 min, Vec2 max) {
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)})
      mesh.vertices.push_back(vertex(corner));
    // The shared indices count from the quad's own first corner, so they are shifted past the
    // vertices already there.
    for (const std::uint16_t index : QUAD_INDICES) mesh.indices.push_back(first + index);
  };
  const float l = area.min.x, b = area.min.y, r = area.max.x, t = area.max.y;
  // A cross of three rectangles, which leaves out the corner squares.
  quad({l + radius, b}, {r - radius, t});
  quad({l, b + radius}, {l + radius, t - radius});
  quad({r - radius, b + radius}, {r, t - radius});
  // With no radius the first quad already covers the whole area, and the two at the sides have no
  // width.
  if (radius <= 0) return mesh;

  // A fan in each corner square, about its inner corner, from one straight edge to the other.
  const int triangles = std::clamp(TriangleNum, MinTriangleNum, MaxTriangleNum);
  // The order has to match the start angles below: top right from 0 degrees, top left from 90,
  // bottom left from 180, bottom right from 270. In another order the arcs would not face
  // outwards.
  const std::array<Vec2, 4> centres{Vec2(r - radius, t - radius), Vec2(l + radius, t - radius),
                                    Vec2(l + radius, b + radius), Vec2(r - radius, b + radius)};
  for (int corner = 0; corner < 4; ++corner) {
    const auto centre = static_cast<std::uint16_t>(mesh.vertices.size());
    mesh.vertices.push_back(vertex(centres[corner]));
    const float start = corner * std::numbers::pi_v<float> / 2;
    // One more rim point than triangles: 3 triangles need points at 0, 30, 60 and 90 degrees.
    for (int step = 0; step <= triangles; ++step) {
      const float angle = start + step * (std::numbers::pi_v<float> / 2) / triangles;
      mesh.vertices.push_back(vertex(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle))));
    }
    for (int step = 0; step < triangles; ++step) {
      // The rim points follow their centre directly, so step 0 joins centre, centre + 1 and centre
      // + 2, and the last step ends on the last rim point.
      mesh.indices.insert(mesh.indices.end(), {centre, static_cast<std::uint16_t>(centre + 1 + step),
                                               static_cast<std::uint16_t>(centre + 2 + step)});
    }
  }
  return mesh;
}

}  // namespace commonui
