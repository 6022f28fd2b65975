#pragma once

#include "world/common.h"

namespace world {

/// Marks a picture on its object, or the pictures a Scatter there strews, as tall enough to hide the creature when it
/// walks close behind them, so that it is drawn in front of them there.
class TallScenery final : public Component {
 public:
  static void Describe(Fields<TallScenery>& fields);
};

}  // namespace world
