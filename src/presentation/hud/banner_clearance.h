#pragma once

#include "presentation/common.h"

namespace presentation {

/// Puts a UI object at that anchored height, or `drop` lower while a top banner is in view.
void KeepClearOfBanner(const Object& object, float restingY, float drop);

}  // namespace presentation
