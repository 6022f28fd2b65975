#pragma once

#include "engine/render/material.h"

namespace engine {

/// Keeps the repeating form of whichever picture a renderer last drew.
class Tiling {
 public:
  /// The texture of `own`, or if that is empty of the material's picture; null when there is neither.
  const Texture* Of(const Picture& own, const Material& material) const {
    const Picture& picture = own || !material ? own : material->picture;
    if (picture != m_source) {
      m_source = picture;
      m_repeating = picture.Repeating();
    }
    return m_repeating.GetTexture().get();
  }
  /// What to add to texture coordinates. It is kept small, so that scrolling for hours loses no precision.
  static Vec2 OffsetOf(const Material& material) { return material ? glm::fract(material->offset) : Vec2(0); }

 private:
  mutable Picture m_source;
  mutable Picture m_repeating;
};

}  // namespace engine
