#pragma once

#include "minigames/common.h"

namespace minigames {

/// One level of the spot game, and the floor that it adds: entry i describes floor i and level i.
struct SpotCorrectRoundSettings {
  static void Describe(Fields<SpotCorrectRoundSettings>& fields) {
    fields.Required("enemiesPerRow", &SpotCorrectRoundSettings::enemiesPerRow);
    fields.Required("enemyMovementSpeed", &SpotCorrectRoundSettings::enemyMovementSpeed);
    fields.Required("screenXBounds", &SpotCorrectRoundSettings::screenXBounds);
    fields.Required("correctItemCount", &SpotCorrectRoundSettings::correctItemCount);
  }

  /// Walkers on this floor, in this level and every later one.
  int enemiesPerRow = 3;
  /// Of every walker in this level, in world units a second.
  float enemyMovementSpeed = 2;
  /// Half the width of this floor's walk; it also spaces its walkers.
  float screenXBounds = 9;
  /// Targets on the table in this level, each carried by one walker.
  int correctItemCount = 1;
};

}  // namespace minigames
