/*
 * Draws into a texture by filling a DrawList and submitting it to a framebuffer of its own. The GL
 * objects are made on first use, so one that is never bound or drawn into costs none.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/garbage.h"
#include "engine/render/rendering.h"
#include "engine/render/window.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {}

RenderTexture::~RenderTexture() {
  if (!m_framebuffer) return;
  // The handles are captured by value, since this object's members are gone once the destructor
  // returns.
  DeleteLater([framebuffer = m_framebuffer, stencil = m_stencil] {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
  });
}

void RenderTexture::Draw(const std::function<void(DrawList&)>& add) {
  DrawList list(Size());
  // The list is filled before the target is bound, so `add` may itself draw into another render
  // texture without diverting this one's Submit.
  add(list);
  BindAsTarget();
  list.Submit();
}

void RenderTexture::Draw(const Camera& camera) {
  Draw([&](DrawList& list) { Rendering::AddView(camera, list); });
}

void RenderTexture::Clear(Color color) {
  Draw([&](DrawList& list) { list.Fill(color); });
}

Bitmap RenderTexture::ReadPixels() const {
  Bitmap pixels(Width(), Height());
  if (!m_framebuffer) return pixels;
  BindAsTarget();
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
  // The target holds colours multiplied by their alpha: half-transparent white is read as 128,
  // 128, 128, 128 and returned as 255, 255, 255, 128.
  pixels.Unpremultiply();
  return pixels;
}

void RenderTexture::Bind() const {
  // Must be read before BindOrAllocate gives the texture its handle; new storage has undefined
  // contents, so it is filled once with blank pixels.
  const bool isNew = !Handle();
  BindOrAllocate(GL_RGBA8);
  if (!isNew) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  Bitmap(Width(), Height()).Bytes().data());
}

void RenderTexture::BindAsTarget() const {
  Window::PrepareToDraw();
  if (m_framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  Bind();
  glGenRenderbuffers(1, &m_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
}

}  // namespace engine
