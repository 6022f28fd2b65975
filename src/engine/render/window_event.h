#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace engine {

/// Something that the player or the desktop did to the window.
struct WindowEvent {
  enum class Kind {
    MouseDown,
    MouseMove,
    MouseUp,
    Wheel,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
    Minimised,
    Restored,
    Closed,
  };

  Kind kind = Kind::Closed;
  /// Mouse and touch: screen pixels from the bottom left. Wheel: notches, right and up.
  Vec2 position{0};
  /// The finger, or the mouse button (0 left, 1 right, 2 middle).
  std::int64_t id = 0;
  /// Text: what was typed, as UTF-8. Keys: the name, such as "A", "Escape", "Menu", "Left", "Return" or "Backspace".
  std::string text;
};

}  // namespace engine
