#pragma once

#include "minigames/common.h"
#include "presentation/buttons/animatable_button.h"

namespace minigames {

/// The strip's button that opens the wardrobe.
class DressUpPopupButton final : public presentation::AnimatableButton {};

}  // namespace minigames
