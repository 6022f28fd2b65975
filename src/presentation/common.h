#pragma once

#include "engine/scene/component.h"

namespace presentation {

using namespace engine;

}  // namespace presentation
