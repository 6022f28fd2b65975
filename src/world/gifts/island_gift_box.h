#pragma once

#include "world/bag/portable_item.h"

namespace world {

/// A gift box won on an island, which the creature carries home.
class IslandGiftBox final : public PortableItem {};

}  // namespace world
