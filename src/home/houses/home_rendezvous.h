#pragma once

#include "home/common.h"

namespace home {

/// Marks where the creature stands to watch an egg hatch and to meet the baby.
class HomeRendezvous final : public Component {};

}  // namespace home
