/*
 * Holds triangle meshes and turns them into collision pieces in the world. A mesh is checked
 * whether it was loaded or set, so WorldGeometry can look vertices up without testing the indices.
 * A collider with no mesh of its own uses one shared quad.
 */
#include "engine/physics/mesh_collider.h"

#include <stdexcept>

namespace engine {
namespace {

void Check(const CollisionMesh& mesh) {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
  if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex)) {
    throw std::invalid_argument("each triangle needs the indices of three vertices");
  }
  if (!mesh.uvs.empty() && mesh.uvs.size() != mesh.vertices.size()) {
    throw std::invalid_argument("a mesh needs texture coordinates for every vertex or for none");
  }
}

}  // namespace

void CollisionMesh::Describe(Fields<CollisionMesh>& fields) {
  fields.Required("vertices", &CollisionMesh::vertices);
  fields.Optional("uvs", &CollisionMesh::uvs);
  fields.Required("triangles", &CollisionMesh::triangles);
}

CollisionMesh CollisionMesh::Quad() {
  return {.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
          .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
          .triangles = {0, 1, 2, 0, 2, 3}};
}

void CollisionMesh::Append(const CollisionMesh& other, const Mat4& transform) {
  // The other mesh counts from its own first vertex, so its indices move up: with 4 vertices here,
  // its 0, 1, 2 become 4, 5, 6.
  const std::size_t first = vertices.size();
  for (const Vec3 vertex : other.vertices) vertices.emplace_back(transform * Vec4(vertex, 1));
  for (const int index : other.triangles) triangles.push_back(static_cast<int>(first) + index);
  if (uvs.empty() && other.uvs.empty()) return;
  // Once either mesh has texture coordinates, the one without is padded, so that they still match
  // the vertices one to one.
  uvs.resize(first);
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  uvs.resize(vertices.size());
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Base<Collider>();
  fields.Optional("mesh", &MeshCollider::m_mesh);
  fields.Optional("isConvex", &MeshCollider::m_isConvex);
}

const CollisionMesh& MeshCollider::GetMesh() const {
  static const CollisionMesh quad = CollisionMesh::Quad();
  return m_mesh ? *m_mesh : quad;
}

void MeshCollider::SetMesh(CollisionMesh mesh) {
  // Checked before it is stored, so a mesh that throws leaves the old one in place.
  Check(mesh);
  m_mesh = std::move(mesh);
  Reshaped();
}

void MeshCollider::Loaded() { Check(GetMesh()); }

Geometry MeshCollider::WorldGeometry() const {
  const CollisionMesh& mesh = GetMesh();
  const Mat4 toWorld = ShapeToWorld();
  Geometry geometry{.pointsPerPiece = m_isConvex ? 0 : 3};
  for (const int index : mesh.triangles) {
    // Points are written out per index: the quad's 4 vertices give 6 points, with the coordinates
    // running parallel to them.
    geometry.points.emplace_back(toWorld * Vec4(mesh.vertices[index], 1));
    if (!m_isConvex && !mesh.uvs.empty()) geometry.uvs.push_back(mesh.uvs[index]);
  }
  return geometry;
}

}  // namespace engine
