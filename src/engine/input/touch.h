#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// One finger on the screen, or the mouse while its left button is held. It lasts at least two frames: the one in which
/// it begins and the one in which it ends.
struct Touch {
  /// Cancelled is an end that the player did not make: a dialog opened, or the game went to the background.
  enum class Stage { Began, Held, Ended, Cancelled };

  static constexpr std::int64_t MOUSE = -1;

  std::int64_t finger = MOUSE;
  Stage stage = Stage::Began;
  /// Pixels from the bottom left.
  Vec2 position{0};
  /// How far it moved in this frame.
  Vec2 delta{0};

  bool IsDown() const { return stage == Stage::Began || stage == Stage::Held; }
};

}  // namespace engine
