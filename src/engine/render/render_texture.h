#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// A texture that is drawn into, and keeps what it was given. It starts transparent.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  /// Draws at once what `add` puts in the list, in pixels from the bottom left.
  void Draw(const std::function<void(DrawList&)>& add);
  /// Draws at once what the camera sees, whether or not it is enabled.
  void Draw(const Camera& camera);
  void Clear(Color color);

  Bitmap ReadPixels() const override;
  void Bind() const override;

 private:
  void BindAsTarget() const;

  mutable unsigned m_framebuffer = 0;
  mutable unsigned m_stencil = 0;
};

}  // namespace engine
