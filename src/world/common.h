#pragma once

#include "engine/scene/component.h"

namespace world {

using namespace engine;

}  // namespace world
