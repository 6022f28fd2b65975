#pragma once

#include "engine/scene/component.h"

namespace platform {

using namespace engine;

}  // namespace platform
