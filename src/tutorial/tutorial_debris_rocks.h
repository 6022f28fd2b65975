#pragma once

#include "tutorial/common.h"

namespace tutorial {

/// Marks the rubble that the rocks leave; the rocks' step keeps it hidden until they are blasted.
class TutorialDebrisRocks final : public Component {};

}  // namespace tutorial
