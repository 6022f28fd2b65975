/*
 * Uploads a frame's vertices and indices into two shared buffers, then issues one indexed draw
 * call for each batch, setting its texture, shader, blending, scissor and stencil first. The first
 * call makes the buffers and fixes the vertex layout and blend function, which later calls rely
 * on. Batches run in the order given, since a mask must be in the stencil before what is tested
 * against it.
 */
#include "engine/render/gl/batch.h"

#include <bit>
#include <cstddef>
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gl/garbage.h"
#include "engine/render/gl/shader.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr GLuint ALL_BITS = 0xff;

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Nothing else draws, so what is bound here stays bound.
void SetUpOnce() {
  // OpenGL never hands out zero as a buffer name, so zero here means that nothing has been set up
  // yet.
  static std::array<GLuint, 2> buffers{};
  if (buffers[0]) return;
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  const auto describe = [](GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, type != GL_FLOAT, sizeof(ClipVertex), BufferOffset(offset));
  };
  describe(0, GL_FLOAT, offsetof(ClipVertex, position));
  // Four floats from here take in mipLevel and parameter as well as uv, so those three fields must
  // stay together and in order.
  describe(1, GL_FLOAT, offsetof(ClipVertex, uv));
  describe(2, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
  // Colours are premultiplied, so a vertex of alpha 0 adds its light and one of alpha 1 covers;
  // both can share a call.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void Clear(std::optional<Color> fill, bool needsStencil) {
  // glClear obeys the scissor and the write masks, which the last batch of the frame before may
  // have left narrowed.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glStencilMask(ALL_BITS);
  if (fill) glClearColor(fill->r * fill->a, fill->g * fill->a, fill->b * fill->a, fill->a);
  glClear((fill ? GL_COLOR_BUFFER_BIT : 0) | (needsStencil ? GL_STENCIL_BUFFER_BIT : 0));
}

/// Writes a frame's worth into the buffer bound there, which keeps its size from frame to frame and only grows. Given a
/// new size, a software driver makes the buffer anew, zeroed, wherever the heap has room: every frame, as the count of
/// vertices changes, it did so in another part of the heap's free memory, and the process held more and more of it.
void Fill(GLenum target, GLsizeiptr& capacity, std::span<const std::byte> bytes) {
  const auto size = static_cast<GLsizeiptr>(bytes.size());
  if (size > capacity) {
    // Rounded up to a power of two, so that small growth seldom reallocates: 5000 bytes get 8192.
    capacity = static_cast<GLsizeiptr>(std::bit_ceil(bytes.size()));
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
  }
  if (size > 0) glBufferSubData(target, 0, size, bytes.data());
}

void Upload(std::span<const ClipVertex> vertices, std::span<const Batch> batches) {
  static std::vector<std::uint32_t> indices;
  static GLsizeiptr vertexCapacity = 0, indexCapacity = 0;
  indices.clear();
  for (const Batch& batch : batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  Fill(GL_ARRAY_BUFFER, vertexCapacity, std::as_bytes(vertices));
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, std::as_bytes(std::span(indices)));
}

void Apply(const StencilUse& stencil) {
  const bool isColored = !stencil.isWriting;
  glColorMask(isColored, isColored, isColored, isColored);
  Switch(GL_STENCIL_TEST, stencil.bits != 0);
  if (stencil.bits == 0) return;
  glStencilMask(stencil.isWriting ? stencil.bits : 0);
  // With two masks open, the second inverted, bits is 3 and value 1: a pixel passes if the first
  // shape covers it and the second does not.
  glStencilFunc(stencil.isWriting ? GL_ALWAYS : GL_EQUAL, stencil.value, stencil.bits);
  glStencilOp(GL_KEEP, GL_KEEP, stencil.isWriting ? GL_REPLACE : GL_KEEP);
}

void Apply(const Batch& batch, Vec2 targetSize) {
  static const Texture white(Bitmap(1, 1, WHITE));
  const DrawState& state = batch.state;
  const Texture& texture = state.texture ? *state.texture : white;
  texture.Bind();
  state.shader->Use(batch.floats, texture.FirstLevel(), state.stencil.isWriting);
  Switch(GL_BLEND, state.isBlended);
  // Clips lie within the target, so one of the target's size is the whole of it and needs no
  // scissor.
  Switch(GL_SCISSOR_TEST, state.clip.Size() != targetSize);
  const glm::ivec4 clip(state.clip.min, state.clip.Size());
  glScissor(clip.x, clip.y, clip.z, clip.w);
  Apply(state.stencil);
}

}  // namespace

void DrawBatches(std::span<const ClipVertex> vertices, std::span<const Batch> batches, Vec2 targetSize,
                 std::optional<Color> fill) {
  SetUpOnce();
  RunDeletions();
  glViewport(0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
  Clear(fill, std::any_of(batches.begin(), batches.end(), [](const Batch& batch) { return batch.state.stencil.bits; }));
  Upload(vertices, batches);
  std::size_t first = 0;
  for (const Batch& batch : batches) {
    Apply(batch, targetSize);
    glDrawElements(GL_TRIANGLES, static_cast<int>(batch.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    // Upload joined the indices in this same order: after a batch of 6, the next starts at byte
    // 24.
    first += batch.indices.size();
  }
}

}  // namespace engine
