#pragma once

#include "presentation/common.h"

namespace presentation {

/// Marks one of a passage's small bridges.
class MiniBridge final : public Component {};

}  // namespace presentation
