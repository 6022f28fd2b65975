#pragma once

#include "engine/scene/component.h"

namespace minigames {

using namespace engine;

}  // namespace minigames
