#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Triangles, as three indices each, with a texture coordinate for every vertex or for none.
struct CollisionMesh {
  static void Describe(Fields<CollisionMesh>& fields);

  /// The square from -0.5 to 0.5 in x and y, with texture coordinates from 0 to 1.
  static CollisionMesh Quad();
  /// Adds another mesh's triangles, transformed.
  void Append(const CollisionMesh& other, const Mat4& transform);

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
};

/// A surface of triangles, met from both sides, whose ray hits carry texture coordinates; a quad unless told otherwise.
/// With `isConvex` it is the solid hull of its vertices.
class MeshCollider final : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);

  const CollisionMesh& GetMesh() const;
  /// Throws when an index or the number of texture coordinates does not fit the vertices.
  void SetMesh(CollisionMesh mesh);
  bool IsConvex() const { return m_isConvex; }

 private:
  void Loaded() override;
  Geometry WorldGeometry() const override;

  std::optional<CollisionMesh> m_mesh;
  bool m_isConvex = false;
};

}  // namespace engine
