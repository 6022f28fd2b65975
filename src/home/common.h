#pragma once

#include "engine/scene/component.h"

namespace home {

using namespace engine;

}  // namespace home
