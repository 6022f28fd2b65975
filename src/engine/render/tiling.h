#pragma once

#include "engine/render/picture.h"

namespace engine {

/// Keeps the repeating form of whichever picture a renderer last drew.
class Tiling {
 public:
  /// Null for an empty picture.
  const Texture* Of(const Picture& picture) const {
    if (picture != m_source) {
      m_source = picture;
      m_repeating = picture.Repeating();
    }
    return m_repeating.GetTexture().get();
  }

 private:
  mutable Picture m_source;
  mutable Picture m_repeating;
};

}  // namespace engine
