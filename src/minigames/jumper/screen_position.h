#pragma once

#include "minigames/common.h"

namespace minigames {

/// The side of a platform or a tap, or the way that a column grows.
enum class ScreenPosition { None, Top, Bottom, Left, Right };

}  // namespace minigames
