#pragma once

#include "engine/scene/component.h"

namespace baselib {

using namespace engine;

}  // namespace baselib
