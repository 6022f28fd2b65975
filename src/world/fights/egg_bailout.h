#pragma once

#include "world/fights/fighting.h"

namespace world {

/// The fight for a zone's caged egg.
class EggBailout final : public Fighting {};

}  // namespace world
