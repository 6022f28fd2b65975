#pragma once

#include <string_view>

#include "bake/sound/sweep.h"

namespace bake {

/// A small creature's throat, which sings wordless syllables.
struct Voice {
  /// The mouth shapes that a syllable may be spelled with.
  static constexpr std::string_view LETTERS = "aeiouywlmnbdh";

  /// 1 is a small child's; a larger throat sounds darker.
  double size = 1;
  /// Roughness, from 0 to 1.
  double growl = 0;

  /// The mouth moves through the letters while the pitch follows the sweep.
  Samples Sing(std::string_view letters, const Sweep& sweep) const;
};

}  // namespace bake
