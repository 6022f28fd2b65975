#pragma once

namespace minigames {

/// Which way a walker of the spot game crosses its floor.
enum class SpotCorrectEnemyWalkDirection { Left, Right };

}  // namespace minigames
