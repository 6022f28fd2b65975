#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/tiling.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The triangles of a TextureImage.
struct UiMesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
};

/// Shows a whole texture, such as a download or a video frame, on a mesh that subclasses may replace.
class TextureImage : public Graphic {
 public:
  static void Describe(Fields<TextureImage>& fields);

  std::shared_ptr<Texture> texture;
  /// Shown, repeating, while there is no texture.
  Picture picture;
  /// The texture coordinates of its corners.
  Rect uv{Vec2(0), Vec2(1)};

  /// Its triangles in its object's coordinates: here, its rectangle. Asked for whenever it is drawn.
  virtual UiMesh BuildMesh(Color tint) const;

  Vec2 NativeSize() const override;
  void Draw(DrawList& list, Color tint) const override;

 private:
  Tiling m_tiling;
};

}  // namespace engine
