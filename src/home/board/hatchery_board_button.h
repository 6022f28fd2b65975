#pragma once

#include "home/common.h"
#include "presentation/buttons/animatable_button.h"

namespace home {

/// The strip's button that opens the hatchery board.
class HatcheryBoardButton final : public presentation::AnimatableButton {};

}  // namespace home
