/*
 * Draws either a given set of triangles or, when there are no vertices, a rectangle centred on the
 * object. Both ways share one paint, chosen from the mesh's picture and its material, and both
 * apply `repeat` and the material's offset to the texture coordinates.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

namespace engine {

void Mesh::Describe(Fields<Mesh>& fields) {
  fields.Base<Renderer>();
  fields.Optional("vertices", &Mesh::vertices);
  fields.Optional("uvs", &Mesh::uvs);
  fields.Optional("triangles", &Mesh::triangles);
  fields.Optional("size", &Mesh::size);
  fields.Optional("repeat", &Mesh::repeat);
  fields.Optional("picture", &Mesh::picture);
  fields.Optional("color", &Mesh::color);
}

void Mesh::Loaded() { Check(); }

void Mesh::Check() const {
  if (!uvs.empty() && uvs.size() != vertices.size()) throw std::invalid_argument("a mesh needs one uv for each vertex");
  if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, [&](auto i) { return i >= vertices.size(); })) {
    throw std::invalid_argument("each triangle of a mesh needs three of its vertices");
  }
}

Bounds Mesh::LocalBounds() const {
  // The absolute value keeps the box the right way round for a rectangle with a negative size.
  if (vertices.empty()) return Bounds::Around(Vec3(0), Vec3(glm::abs(size), 0));
  Bounds bounds{vertices[0], vertices[0]};
  for (const Vec3 vertex : vertices) bounds.Include(vertex);
  return bounds;
}

void Mesh::Draw(DrawList& list) const {
  const Vec2 offset = Tiling::OffsetOf(material);
  const Paint paint{m_tiling.Of(picture, material), &material};
  if (vertices.empty()) {
    return list.AddQuads(RectangleQuad({size * -0.5f, size * 0.5f}, Rect::FromSize(offset, repeat), color), paint);
  }
  // The vectors are public and may have changed since Loaded, so they are checked again before the
  // indices are used.
  Check();
  std::vector<Vertex> drawn;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // A uv of 1 with repeat 3 and offset 0.25 becomes 3.25. Without uvs each vertex samples the
    // offset alone.
    drawn.push_back({vertices[i], (uvs.empty() ? Vec2(0) : uvs[i]) * repeat + offset, color});
  }
  list.AddTriangles(drawn, triangles, paint);
}

}  // namespace engine
