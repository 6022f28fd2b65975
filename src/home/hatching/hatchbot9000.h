#pragma once

#include "home/common.h"

namespace home {

/// The robot that fetches an egg from the creature's basket and hatches it.
class Hatchbot9000 : public Component {
 public:
  /// It has reached the basket.
  Event<> OnPickup;
};

}  // namespace home
