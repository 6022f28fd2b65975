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
  /// Merged in order, so that clothes can be tried on. With none, the rig's first skin if it has no art of its own.
  std::vector<std::string> skins;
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
