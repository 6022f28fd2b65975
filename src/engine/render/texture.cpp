#include "engine/render/texture.h"

#include <bit>

#include <GLES3/gl3.h>

#include "engine/render/gl/garbage.h"

namespace engine {
namespace {

int s_uploadedCount = 0;

}  // namespace

Texture::Texture(Bitmap pixels, Wrap wrap) : m_wrap(wrap) { SetPixels(std::move(pixels)); }

Texture::Texture(int width, int height, std::function<Bitmap()> loadPremultiplied, Wrap wrap)
    : m_width(width), m_height(height), m_loadPremultiplied(std::move(loadPremultiplied)), m_wrap(wrap) {}

Texture::~Texture() { Unload(); }

Bitmap Texture::ReadPixels() const {
  if (!m_loadPremultiplied) return m_pixels;
  Bitmap pixels = m_loadPremultiplied();
  pixels.Unpremultiply();
  return pixels;
}

Bitmap Texture::PremultipliedPixels() const {
  if (m_loadPremultiplied) return m_loadPremultiplied();
  Bitmap pixels = m_pixels;
  pixels.Premultiply();
  return pixels;
}

void Texture::SetPixels(Bitmap pixels) {
  Unload();
  m_width = pixels.Width();
  m_height = pixels.Height();
  m_pixels = std::move(pixels);
  m_loadPremultiplied = nullptr;
}

void Texture::Bind() const {
  if (m_handle && m_firstLevel <= m_neededLevel) return glBindTexture(GL_TEXTURE_2D, m_handle);
  Upload();
}

void Texture::Upload() const {
  if (m_handle && m_firstLevel <= m_neededLevel) return;

  Bitmap pixels = PremultipliedPixels();
  const int levels = std::clamp<int>(std::bit_width(static_cast<unsigned>(std::max(m_width, m_height))), 1, MIP_LEVELS);
  Unload();
  m_firstLevel = std::min(m_neededLevel, levels - 1);
  Allocate(levels - m_firstLevel, GL_RGBA8);
  // A software driver takes ten times as long to make the smaller levels as we do.
  for (int level = 0; level < levels; ++level) {
    if (level > 0) pixels = pixels.Halved();
    if (level < m_firstLevel) continue;
    glTexSubImage2D(GL_TEXTURE_2D, level - m_firstLevel, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.Bytes().data());
  }
}

int Texture::UploadedCount() { return s_uploadedCount; }

void Texture::BindOrAllocate(unsigned format) const {
  if (m_handle) return glBindTexture(GL_TEXTURE_2D, m_handle);
  Allocate(1, format);
}

void Texture::Allocate(int levels, unsigned format) const {
  glGenTextures(1, &m_handle);
  ++s_uploadedCount;
  glBindTexture(GL_TEXTURE_2D, m_handle);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, std::max(m_width >> m_firstLevel, 1),
                 std::max(m_height >> m_firstLevel, 1));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Unload() const {
  if (!m_handle) return;
  DeleteLater([handle = m_handle] { glDeleteTextures(1, &handle); });
  m_handle = 0;
  --s_uploadedCount;
}

}  // namespace engine
