#pragma once

#include "minigames/common.h"

namespace minigames {

/// Marks an object of the playhouse scene; it has no behaviour of its own.
/// Kept as part of the game's named set, though no scene places it.
class SpotCorrectObjectSpawner final : public Component {};

}  // namespace minigames
