#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// The pictures of a video, which change many times a second: one level on the graphics card, written over in place
/// when it is next drawn after a change, and never made smaller.
class VideoTexture final : public Texture {
 public:
  VideoTexture(int width, int height);

  /// Opaque RGBA bytes, row 0 at the bottom, for the whole texture.
  void SetPicture(std::span<const std::uint8_t> bytes);

  Bitmap ReadPixels() const override;
  void Bind() const override;

 private:
  std::vector<std::uint8_t> m_bytes;
  mutable bool m_isChanged = true;
};

}  // namespace engine
