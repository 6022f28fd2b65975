/*
 * Draws a texture, or failing that a picture, as one quad built anew for each draw, with uv
 * choosing the part shown.
 */
#include "engine/ui/texture_image.h"

namespace engine {

void TextureImage::Describe(Fields<TextureImage>& fields) {
  fields.Base<Graphic>();
  fields.Optional("picture", &TextureImage::picture);
  fields.Optional("uv", &TextureImage::uv);
}

UiMesh TextureImage::BuildMesh(Color tint) const {
  const Rect& area = GetRect().Area();
  // Two triangles share the diagonal from corner 0 to corner 2, so the order of the corners below
  // matters.
  UiMesh mesh{.indices = {0, 1, 2, 2, 3, 0}};
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.vertices.push_back({Vec3(area.min + area.Size() * corner, 0), uv.min + uv.Size() * corner, tint});
  }
  return mesh;
}

// A uv size of (2, -1) on a 64 by 64 picture gives 128 by 64; a negative size must not make the
// result negative.
Vec2 TextureImage::NativeSize() const { return (texture ? texture->Size() : picture.Size()) * glm::abs(uv.Size()); }

void TextureImage::Draw(DrawList& list, Color tint) const {
  const UiMesh mesh = BuildMesh(tint);
  list.AddTriangles(mesh.vertices, mesh.indices, {texture ? texture.get() : m_tiling.Of(picture, material), &material});
}

}  // namespace engine
