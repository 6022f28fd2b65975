#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/material.h"

namespace engine {

/// One file of "shaders/": a function `vec4 Shade()` that gives a pixel's premultiplied colour. It is compiled when
/// first drawn with.
class Shader {
 public:
  /// Null when there is no such file. A shader stays for the rest of the run.
  static const Shader* Find(std::string_view name);
  /// Throws when there is no such file.
  static const Shader& Named(std::string_view name);

  /// Makes it current. For a mask, the pixels that are less than half opaque are left out.
  void Use(const Material::Floats& floats, int firstMipLevel, bool isForMask) const;

 private:
  struct Program {
    unsigned handle = 0;
    int firstMipLevel = -1;
    /// The name and location of each float uniform.
    std::vector<std::pair<std::string, int>> floats;
  };

  Program Build(bool isForMask) const;

  std::string m_path;
  mutable std::array<Program, 2> m_programs;
};

}  // namespace engine
