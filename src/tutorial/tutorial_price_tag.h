#pragma once

#include "tutorial/common.h"

namespace tutorial {

/// Marks the price on the house of the first run.
class TutorialPriceTag final : public Component {};

}  // namespace tutorial
