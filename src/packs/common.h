#pragma once

#include "baselib/common.h"

namespace packs {

using namespace engine;

}  // namespace packs
