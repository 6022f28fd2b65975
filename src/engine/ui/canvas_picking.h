#pragma once

#include "engine/input/pointer.h"

namespace engine {

/// The foremost graphic of any canvas that catches a press at this pixel.
PointerHit PickGraphic(Vec2 pixel);

}  // namespace engine
