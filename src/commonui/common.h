#pragma once

#include "engine/scene/component.h"

namespace commonui {

using namespace engine;

}  // namespace commonui
