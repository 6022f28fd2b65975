#pragma once

#include "minigames/common.h"

namespace minigames {

/// The look of a playhouse and of the stage that it opens: scenery, lights and the items on the table.
enum class SpotMinigameTheme { Jungle, Desert, Ice, Fairytale };

/// What a playhouse hands to the spot game's scene, and what comes back. It lives for the whole run and is never saved.
struct SpotCorrectData {
  /// The last game ended with a win.
  static inline bool isSuccess = false;
  /// A game is running in the scene; the island waits for this to clear.
  static inline bool inProgress = false;
  static inline SpotMinigameTheme currentTheme = SpotMinigameTheme::Jungle;
  /// Earned in the scene, one for each cleared level, and not yet paid on the island.
  static inline int diamondsToSpawn = 0;
};

}  // namespace minigames
