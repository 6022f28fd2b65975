#pragma once

#include "world/common.h"

namespace world {

/// Marks a place at which an island is entered.
/// Kept as part of the game's named set, though no scene places it.
class IslandEnterPoint final : public Component {
 public:
  static void Describe(Fields<IslandEnterPoint>& fields) { fields.Optional("useShip", &IslandEnterPoint::useShip); }

  bool useShip = false;
};

}  // namespace world
