#pragma once

#include "engine/scene/component.h"

namespace appshell {

using namespace engine;

}  // namespace appshell
