#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"

namespace engine {

/// A vertex as the graphics card takes it.
struct ClipVertex {
  Vec4 position;
  Vec2 uv;
  float mipLevel;
  float parameter;
  /// Premultiplied.
  glm::u8vec4 color;
};

/// How a draw call uses the stencil buffer, in which each open mask has one bit.
struct StencilUse {
  /// With `isWriting` these bits are set to `value` and no colour is drawn; otherwise they must equal it.
  std::uint8_t bits = 0;
  std::uint8_t value = 0;
  bool isWriting = false;

  bool operator==(const StencilUse&) const = default;
};

/// All that triangles must have in common to be drawn by one call, the shader's floats aside.
struct DrawState {
  const Shader* shader = nullptr;
  const Texture* texture = nullptr;
  bool isBlended = true;
  StencilUse stencil;
  /// In whole pixels.
  Rect clip;

  bool operator==(const DrawState&) const = default;
};

/// One draw call.
struct Batch {
  DrawState state;
  Material::Floats floats;
  std::vector<std::uint32_t> indices;
};

/// Draws into the current OpenGL target, after filling it with a colour if one is given.
void DrawBatches(std::span<const ClipVertex> vertices, std::span<const Batch> batches, Vec2 targetSize,
                 std::optional<Color> fill);

}  // namespace engine
