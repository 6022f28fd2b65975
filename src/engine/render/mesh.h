#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/tiling.h"

namespace engine {

/// Plain triangles with a colour and, if it or its material has one, a repeating picture. Without `vertices` it is a
/// rectangle of `size` about its object: `Mesh: {size: [20, 4], color: "#00000080"}`.
class Mesh final : public Renderer {
 public:
  static void Describe(Fields<Mesh>& fields);

  Mesh() { facing = Facing::Fixed; }

  std::vector<Vec3> vertices;
  /// One for each vertex, or none.
  std::vector<Vec2> uvs;
  /// Three indices each.
  std::vector<std::uint16_t> triangles;
  Vec2 size{1};
  /// How many times the picture repeats between texture coordinates 0 and 1.
  Vec2 repeat{1};
  Picture picture;
  Color color;

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  void Loaded() override;
  void Check() const;

  Tiling m_tiling;
};

}  // namespace engine
