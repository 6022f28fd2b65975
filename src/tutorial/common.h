#pragma once

#include "engine/scene/component.h"

namespace tutorial {

using namespace engine;

}  // namespace tutorial
