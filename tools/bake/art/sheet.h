#pragma once

#include <filesystem>
#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include "bake/art/image.h"

namespace bake {

/// A page on which pictures are laid out for review. Positions are pixels from the top left; colours are RGBA, 0 to 1.
class Sheet {
 public:
  static constexpr glm::vec4 PAPER{1.0f, 0.97f, 0.92f, 1.0f};

  Sheet(int width, int height, glm::vec4 background = PAPER);

  /// `place` takes the image's pixels (from its top left) to the sheet's. `tint` multiplies.
  void Draw(const Image& image, const glm::mat3& place, glm::vec4 tint = glm::vec4(1));
  /// Centred on `baseline`.
  void Label(std::string_view text, glm::vec2 baseline, float size = 14);
  void SavePng(const std::filesystem::path& file);

 private:
  Image m_image;
};

}  // namespace bake
