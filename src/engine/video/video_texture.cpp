/*
 * Keeps the latest picture in main memory and uploads it on the next Bind after a change, so
 * several SetPicture calls between two binds cost one upload.
 */
#include "engine/video/video_texture.h"

#include <GLES3/gl3.h>

namespace engine {

VideoTexture::VideoTexture(int width, int height)
    : Texture(width, height), m_bytes(static_cast<size_t>(width) * height * Bitmap::CHANNELS) {}

void VideoTexture::SetPicture(std::span<const std::uint8_t> bytes) {
  // Extra bytes are cut off; too few leave the rest of the previous picture standing.
  std::copy_n(bytes.begin(), std::min(bytes.size(), m_bytes.size()), m_bytes.begin());
  m_isChanged = true;
}

Bitmap VideoTexture::ReadPixels() const { return {Width(), Height(), m_bytes}; }

void VideoTexture::Bind() const {
  BindOrAllocate(GL_RGBA8);
  if (!std::exchange(m_isChanged, false)) return;
  // Opaque pixels are the same premultiplied.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, m_bytes.data());
}

}  // namespace engine
