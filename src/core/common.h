#pragma once

#include "engine/scene/component.h"

namespace core {

using namespace engine;

}  // namespace core
