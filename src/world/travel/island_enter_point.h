#pragma once

#include "world/common.h"

namespace world {

/// Marks a place at which an island is entered.
class IslandEnterPoint final : public Component {
 public:
  static void Describe(Fields<IslandEnterPoint>& fields) { fields.Optional("useShip", &IslandEnterPoint::useShip); }

  bool useShip = false;
};

}  // namespace world
