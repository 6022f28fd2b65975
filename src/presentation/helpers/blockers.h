#pragma once

#include "presentation/common.h"

namespace presentation {

/// Marks what stands in a passage's way until it opens.
class Blockers final : public Component {};

}  // namespace presentation
