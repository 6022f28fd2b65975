#pragma once

#include "minigames/jumper/screen_position.h"

namespace minigames {

/// A tap that waits for its jump.
class JumperClick {
 public:
  explicit JumperClick(ScreenPosition direction) : m_direction(direction) {}

  ScreenPosition Direction() const { return m_direction; }

 private:
  ScreenPosition m_direction;
};

}  // namespace minigames
