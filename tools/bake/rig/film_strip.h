#pragma once

#include <string>
#include <vector>

#include "bake/art/sheet.h"
#include "bake/driver/sources.h"

namespace bake {

struct StripOptions {
  std::string rig;
  /// A row each; all of the rig's when empty.
  std::vector<std::string> animations;
  /// When empty, the rig's own art, or else its first skin.
  std::string skin;
  /// Drawings whose parts are tried on over the skin.
  std::vector<std::string> worn;
  /// Looped on the tracks beneath.
  std::vector<std::string> over;
  /// In place of rows of moments: the first animation at the time `at`, once in every skin.
  bool isAcrossSkins = false;
  float at = 0;
  int frames = 10;
  /// The longer side of a frame, in pixels.
  int cell = 180;
  bool showsBones = false;
  glm::vec4 background = Sheet::PAPER;
};

/// Draws a rig's animations, frame by frame, from the sources.
Sheet DrawFilmStrip(const Sources& sources, const StripOptions& options);

}  // namespace bake
