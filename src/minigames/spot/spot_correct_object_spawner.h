#pragma once

#include "minigames/common.h"

namespace minigames {

/// Marks an object of the playhouse scene; it has no behaviour of its own.
class SpotCorrectObjectSpawner final : public Component {};

}  // namespace minigames
