#pragma once

#include "core/saves/home/home_type.h"
#include "engine/scene/component.h"

namespace home {

using namespace engine;
using core::HomeType;

}  // namespace home
